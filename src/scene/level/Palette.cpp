/*
 * Turns fixed colours into the level's materials. Lane, Ball and GeneratorBody look their colours
 * up in a table and ask Kit for a material on each call, under a name built from the lane or
 * generator. The other material methods keep theirs in a function-local static that is filled on
 * the first call and returned from then on, so their users share one material. Sky, Sunlight and
 * LabelOutline return plain colours.
 */
#include "scene/level/Palette.h"

#include <array>

#include "scene/level/Kit.h"

namespace scene {
namespace {

// The tables below fill this by position and all six colours have one type, so a swapped pair
// still compiles. The name becomes the prefix of the lane's material names.
struct LaneColours {
    const char* name;
    glm::vec4 floor, wall, rock, accent, accent2, trim;
};

// Collector, then islands 1 to 5: meadow, desert, glacier, volcano, candy.
const std::array<LaneColours, 6> kLanes{{
    {"Collector", Kit::Rgb(142, 164, 232), Kit::Rgb(96, 112, 190), Kit::Rgb(96, 104, 120), Kit::Rgb(255, 196, 60),
     Kit::Rgb(80, 180, 255), Kit::Rgb(250, 250, 250)},
    {"Meadow", Kit::Rgb(126, 214, 96), Kit::Rgb(250, 244, 226), Kit::Rgb(132, 96, 64), Kit::Rgb(255, 140, 40),
     Kit::Rgb(255, 226, 80), Kit::Rgb(70, 160, 70)},
    {"Desert", Kit::Rgb(250, 206, 128), Kit::Rgb(214, 120, 70), Kit::Rgb(176, 120, 80), Kit::Rgb(40, 170, 160),
     Kit::Rgb(250, 90, 80), Kit::Rgb(255, 236, 190)},
    {"Glacier", Kit::Rgb(206, 238, 255), Kit::Rgb(90, 150, 230), Kit::Rgb(120, 150, 190), Kit::Rgb(120, 90, 230),
     Kit::Rgb(80, 200, 255), Kit::Rgb(160, 220, 255)},
    {"Volcano", Kit::Rgb(90, 78, 86), Kit::Rgb(230, 80, 50), Kit::Rgb(60, 50, 56), Kit::Rgb(255, 170, 30),
     Kit::Rgb(255, 90, 40), Kit::Rgb(255, 210, 90)},
    {"Candy", Kit::Rgb(255, 196, 226), Kit::Rgb(170, 110, 240), Kit::Rgb(240, 150, 200), Kit::Rgb(90, 220, 200),
     Kit::Rgb(255, 240, 120), Kit::Rgb(255, 255, 255)},
}};

// Ball colours per generator; generators beyond the list repeat it.
const std::array<glm::vec4, 8> kBallColours{{
    Kit::Rgb(255, 86, 86), Kit::Rgb(60, 150, 255), Kit::Rgb(255, 200, 40), Kit::Rgb(80, 210, 110),
    Kit::Rgb(200, 100, 255), Kit::Rgb(255, 140, 50), Kit::Rgb(40, 220, 220), Kit::Rgb(255, 110, 190),
}};

// `slot` is the calling method's own static, taken by reference so that the material stays in it.
// Name, colour and specular count only while the slot is empty; later calls ignore them. Each
// method needs a slot of its own, or it would return another's material.
engine::MaterialPtr Cached(engine::MaterialPtr& slot, const char* name, glm::vec4 colour, float specular = 0.25f) {
    if (!slot) slot = Kit::Mat(name, colour, specular);
    return slot;
}

}  // namespace

LaneLook Palette::Lane(int index) {
    // Indices outside 0 to 5 fall back to the collector, so -1 and 6 both give entry 0. The test
    // comes before the cast because a negative index would turn into a huge unsigned one. The 5
    // has to follow the length of kLanes.
    const LaneColours& c = kLanes[static_cast<std::size_t>(index < 0 || index > 5 ? 0 : index)];
    const std::string n = c.name;
    LaneLook look;
    // Lane 1, for example, gets "MeadowFloor", "MeadowWall" and so on.
    look.floor = Kit::Mat(n + "Floor", c.floor, 0.15f, 0.2f);
    look.wall = Kit::Mat(n + "Wall", c.wall, 0.3f, 0.3f);
    look.rock = Kit::Mat(n + "Rock", c.rock, 0.05f, 0.15f);
    look.accent = Kit::Mat(n + "Accent", c.accent, 0.5f, 0.35f);
    look.accent2 = Kit::Mat(n + "Accent2", c.accent2, 0.5f, 0.35f);
    look.trim = Kit::Mat(n + "Trim", c.trim, 0.3f, 0.3f);
    return look;
}

engine::MaterialPtr Palette::GateBody() {
    static engine::MaterialPtr m;
    return Cached(m, "GateBody", Kit::Rgb(255, 214, 64), 0.7f);
}
engine::MaterialPtr Palette::GateBodySP() {
    static engine::MaterialPtr m;
    return Cached(m, "GateBodySP", Kit::Rgb(255, 120, 220), 0.7f);
}
engine::MaterialPtr Palette::Guard() {
    static engine::MaterialPtr m;
    return Cached(m, "Guard", Kit::Rgb(60, 60, 70));
}
engine::MaterialPtr Palette::GuardStripe() {
    static engine::MaterialPtr m;
    return Cached(m, "GuardStripe", Kit::Rgb(255, 210, 0));
}
engine::MaterialPtr Palette::LockCover() {
    static engine::MaterialPtr m;
    // The fourth value is the opacity from 0 to 1, while the colour channels run to 255.
    return Cached(m, "LockCover", Kit::Rgb(70, 80, 110, 0.55f));
}
engine::MaterialPtr Palette::LockMetal() {
    static engine::MaterialPtr m;
    return Cached(m, "LockMetal", Kit::Rgb(250, 196, 40), 0.8f);
}
engine::MaterialPtr Palette::Bumper() {
    static engine::MaterialPtr m;
    return Cached(m, "Bumper", Kit::Rgb(255, 70, 120), 0.7f);
}
engine::MaterialPtr Palette::Pad() {
    static engine::MaterialPtr m;
    // Cached creates its material with Kit::Mat, so the glowing materials repeat its fill-once
    // check by hand around Kit::Glow.
    if (!m) m = Kit::Glow("Pad", Kit::Rgb(80, 255, 160), 0.6f);
    return m;
}
engine::MaterialPtr Palette::Warp() {
    static engine::MaterialPtr m;
    if (!m) m = Kit::Glow("Warp", Kit::Rgb(150, 90, 255), 0.8f);
    return m;
}
engine::MaterialPtr Palette::WarpExit() {
    static engine::MaterialPtr m;
    if (!m) m = Kit::Glow("WarpExit", Kit::Rgb(90, 200, 255), 0.6f);
    return m;
}
engine::MaterialPtr Palette::Force() {
    static engine::MaterialPtr m;
    // The area is see-through at 0.6 while its arrows are opaque white, which keeps them readable
    // on it.
    if (!m) m = Kit::Glow("Force", Kit::Rgb(60, 170, 255, 0.6f), 0.6f);
    return m;
}
engine::MaterialPtr Palette::ForceArrow() {
    static engine::MaterialPtr m;
    if (!m) m = Kit::Glow("ForceArrow", Kit::Rgb(255, 255, 255), 0.8f);
    return m;
}
engine::MaterialPtr Palette::Spike() {
    static engine::MaterialPtr m;
    return Cached(m, "Spike", Kit::Rgb(225, 230, 240), 0.9f);
}
engine::MaterialPtr Palette::SpikeHub() {
    static engine::MaterialPtr m;
    return Cached(m, "SpikeHub", Kit::Rgb(70, 70, 90), 0.6f);
}
engine::MaterialPtr Palette::Bin() {
    static engine::MaterialPtr m;
    return Cached(m, "Bin", Kit::Rgb(90, 110, 140));
}
engine::MaterialPtr Palette::Ball(int generatorIndex) {
    // Generators count from 1: 1 gives colour 0, 8 gives 7 and 9 starts again at 0; anything below
    // 1 also takes colour 0. The 8 has to match the length of kBallColours.
    const std::size_t i = static_cast<std::size_t>(generatorIndex < 1 ? 0 : (generatorIndex - 1) % 8);
    // The name keeps the full index, so generators 1 and 9 share a colour but ask for "Ball1" and
    // "Ball9".
    return Kit::Mat("Ball" + std::to_string(generatorIndex), kBallColours[i], 0.8f, 0.4f);
}
engine::MaterialPtr Palette::GeneratorBody(int generatorIndex) {
    const std::size_t i = static_cast<std::size_t>(generatorIndex < 1 ? 0 : (generatorIndex - 1) % 8);
    glm::vec4 c = kBallColours[i];
    // Mixes a quarter of white into the ball's colour, so the body is paler than its balls: a
    // channel of 0.2 becomes 0.4 and 1.0 stays 1.0. Opacity is set back to 1 because the sum
    // covers only the three colour channels.
    c = glm::vec4(glm::vec3(c) * 0.75f + glm::vec3(0.25f), 1.0f);
    return Kit::Mat("Generator" + std::to_string(generatorIndex), c, 0.5f, 0.35f);
}
engine::MaterialPtr Palette::GeneratorMetal() {
    static engine::MaterialPtr m;
    return Cached(m, "GeneratorMetal", Kit::Rgb(200, 206, 220), 0.9f);
}
engine::MaterialPtr Palette::Glass() {
    static engine::MaterialPtr m;
    return Cached(m, "Glass", Kit::Rgb(200, 235, 255, 0.35f), 0.9f);
}
engine::MaterialPtr Palette::ShaftGlass() {
    static engine::MaterialPtr m;
    // A little more see-through than Glass, 0.3 against 0.35.
    return Cached(m, "ShaftGlass", Kit::Rgb(190, 225, 255, 0.3f), 0.8f);
}
engine::MaterialPtr Palette::Gold() {
    static engine::MaterialPtr m;
    if (!m) m = Kit::Glow("Gold", Kit::Rgb(255, 200, 50), 0.25f);
    return m;
}
glm::vec4 Palette::Sky() { return Kit::Rgb(140, 205, 250); }
// Written directly as fractions of 1, without Kit::Rgb; blue is the lowest channel, which makes
// the light slightly warm.
glm::vec4 Palette::Sunlight() { return {1.0f, 0.97f, 0.92f, 1.0f}; }
glm::vec4 Palette::LabelOutline() { return Kit::Rgb(30, 34, 60); }

}  // namespace scene
