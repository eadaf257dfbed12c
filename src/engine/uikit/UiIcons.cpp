/*
 * Paints the UI's pictures from simple shapes and hands them out as atlas sprites. Get paints an
 * icon through Paint on its first request, adds it to the shared atlas and keeps the pointer for
 * later requests. Paint picks one drawing function, which layers shapes on a UiSpritePainter.
 * Coordinates are shares of the picture with y upwards, so one drawing serves any pixel size.
 * Later shapes cover earlier ones: most pictures lay down a larger dark shape first and a smaller
 * coloured one over it, which leaves an outline.
 */
#include "engine/uikit/UiIcons.h"

#include <array>
#include <cmath>
#include <mutex>

#include "engine/uikit/UiSpriteAtlas.h"
#include "engine/uikit/UiSpritePainter.h"

namespace engine {
namespace {

using P = UiSpritePainter;
using glm::vec2;
using glm::vec4;

constexpr float kPi = 3.14159265f;

// Splits a 0xRRGGBB number into channels from 0 to 1: 0x3a2a1f gives 58, 42 and 31 over 255, about
// 0.23, 0.16 and 0.12.
vec4 Rgb(int hex, float a = 1.0f) {
    return vec4(static_cast<float>((hex >> 16) & 255) / 255.0f, static_cast<float>((hex >> 8) & 255) / 255.0f,
                static_cast<float>(hex & 255) / 255.0f, a);
}

const vec4 kInk = Rgb(0x3a2a1f);  // warm dark outline
const vec4 kShine = vec4(1.0f, 1.0f, 1.0f, 0.55f);

void Highlight(P& p, vec2 c, vec2 radii) { p.Ellipse(c, radii, kShine); }

void Coin(P& p) {
    const vec2 c(0.5f);
    p.Circle(c, 0.47f, kInk);
    // The last two numbers are the y range of the colour blend, here the circle's own extent: 0.5
    // - 0.43 and 0.5 + 0.43. The dark circle is 0.04 larger, which is the width of the rim.
    p.Circle(c, 0.43f, P::Fill(Rgb(0xffe066), Rgb(0xf0a020), 0.07f, 0.93f));
    p.Ring(c, 0.33f, 0.035f, Rgb(0xd98a10));
    p.Star(c, 0.21f, 0.09f, 5, P::Fill(Rgb(0xfff3b0), Rgb(0xffc93c), 0.3f, 0.7f), 0.01f);
    Highlight(p, vec2(0.36f, 0.72f), vec2(0.1f, 0.05f));
}

void Gem(P& p) {
    const std::vector<vec2> outline{{0.10f, 0.64f}, {0.30f, 0.86f}, {0.70f, 0.86f}, {0.90f, 0.64f}, {0.5f, 0.12f}};
    p.Polygon(outline, kInk, 0.035f);
    // The facets share the edge at y 0.64 and the lower tip at (0.5, 0.12). Moving either means
    // changing it in the outline and in each facet that uses it, or gaps appear.
    p.Polygon({{0.10f, 0.64f}, {0.90f, 0.64f}, {0.5f, 0.12f}}, Rgb(0x2f8fe0));
    p.Polygon({{0.32f, 0.64f}, {0.68f, 0.64f}, {0.5f, 0.12f}}, Rgb(0x5ab8ff));
    p.Polygon({{0.10f, 0.64f}, {0.30f, 0.86f}, {0.70f, 0.86f}, {0.90f, 0.64f}}, Rgb(0x9fe0ff));
    p.Polygon({{0.30f, 0.86f}, {0.5f, 0.64f}, {0.70f, 0.86f}}, Rgb(0xd8f4ff));
    p.Line(vec2(0.25f, 0.72f), vec2(0.33f, 0.80f), 0.035f, kShine);
}

void Generator(P& p) {
    // A hopper full of balls over a machine, one ball rolling out.
    const std::vector<vec2> hopper{{0.14f, 0.92f}, {0.86f, 0.92f}, {0.64f, 0.60f}, {0.36f, 0.60f}};
    // One point list serves both the ink and the fill, so the two can't drift apart.
    p.Polygon(hopper, kInk, 0.035f);
    p.Polygon(hopper, P::Fill(Rgb(0xbfe6ff), Rgb(0x6fb4ee), 0.60f, 0.92f));
    for (const vec2 c : {vec2(0.34f, 0.83f), vec2(0.50f, 0.84f), vec2(0.66f, 0.83f), vec2(0.42f, 0.71f), vec2(0.58f, 0.71f)}) {
        p.Circle(c, 0.07f, kInk);
        p.Circle(c, 0.05f, Rgb(0xffffff));
    }
    // Painted after the hopper and its balls, because the body's top at 0.64 has to cover the
    // hopper's lower end at 0.60.
    p.RoundRect(vec2(0.20f, 0.18f), vec2(0.80f, 0.64f), 0.12f, kInk);
    // Inset by 0.035 on each side, with a smaller corner radius so the rim stays even around the
    // corners.
    p.RoundRect(vec2(0.235f, 0.215f), vec2(0.765f, 0.605f), 0.09f, P::Fill(Rgb(0xff8a5c), Rgb(0xe0503a), 0.22f, 0.6f));
    p.RoundRect(vec2(0.34f, 0.30f), vec2(0.66f, 0.40f), 0.05f, Rgb(0xffd166));
    p.RoundRect(vec2(0.70f, 0.10f), vec2(0.92f, 0.28f), 0.05f, kInk);
    p.Circle(vec2(0.80f, 0.14f), 0.09f, kInk);
    p.Circle(vec2(0.80f, 0.14f), 0.065f, P::Fill(Rgb(0xffffff), Rgb(0xc8d6e8), 0.08f, 0.2f));
    Highlight(p, vec2(0.36f, 0.54f), vec2(0.08f, 0.03f));
}

// Two pillars and a beam.
void GateFrame(P& p) {
    const vec4 red0 = Rgb(0xff6b5b), red1 = Rgb(0xd63a2f);
    for (float x : {0.24f, 0.76f}) {
        p.RoundRect(vec2(x - 0.09f, 0.08f), vec2(x + 0.09f, 0.74f), 0.05f, kInk);
        p.RoundRect(vec2(x - 0.06f, 0.11f), vec2(x + 0.06f, 0.71f), 0.03f, P::Fill(red0, red1, 0.11f, 0.71f));
    }
    // The beam comes after the pillars and hides their tops: they reach 0.74, and the beam starts
    // at 0.66.
    p.RoundRect(vec2(0.08f, 0.66f), vec2(0.92f, 0.86f), 0.08f, kInk);
    p.RoundRect(vec2(0.11f, 0.69f), vec2(0.89f, 0.83f), 0.06f, P::Fill(Rgb(0xffe066), Rgb(0xf0a020), 0.69f, 0.83f));
}

void Gate(P& p) {
    // The gate with a coin sign.
    GateFrame(p);
    // The sign spans x 0.35 to 0.65 and so just fits between the pillars, whose inner edges are at
    // 0.33 and 0.67.
    p.Circle(vec2(0.5f, 0.42f), 0.15f, kInk);
    p.Circle(vec2(0.5f, 0.42f), 0.12f, P::Fill(Rgb(0xffe066), Rgb(0xf0a020), 0.3f, 0.54f));
    p.Star(vec2(0.5f, 0.42f), 0.07f, 0.03f, 5, Rgb(0xfff3b0));
}

void GateRateUp(P& p) {
    // The gate with a green arrow rising through it.
    GateFrame(p);
    const std::vector<vec2> arrow{{0.5f, 0.90f}, {0.28f, 0.60f}, {0.41f, 0.60f}, {0.41f, 0.10f},
                                  {0.59f, 0.10f}, {0.59f, 0.60f}, {0.72f, 0.60f}};
    // The arrow head is 0.44 wide and overlaps both pillars, and its tip passes the beam's top at
    // 0.86, so it has to be painted after the frame.
    p.Polygon(arrow, kInk, 0.035f);
    p.Polygon(arrow, P::Fill(Rgb(0x9cf58a), Rgb(0x2fb04a), 0.10f, 0.90f));
}

void Island(P& p) {
    p.Polygon({{0.08f, 0.50f}, {0.92f, 0.50f}, {0.62f, 0.10f}, {0.40f, 0.12f}}, kInk, 0.035f);
    p.Polygon({{0.08f, 0.50f}, {0.92f, 0.50f}, {0.62f, 0.10f}, {0.40f, 0.12f}}, P::Fill(Rgb(0xc98a55), Rgb(0x8a5a34), 0.1f, 0.5f));
    // The ground ellipse hides the flat upper edge of the soil at y 0.50.
    p.Ellipse(vec2(0.5f, 0.52f), vec2(0.45f, 0.13f), kInk);
    p.Ellipse(vec2(0.5f, 0.53f), vec2(0.42f, 0.105f), P::Fill(Rgb(0x8ee06a), Rgb(0x4fb548), 0.43f, 0.63f));
    // A palm.
    p.Line(vec2(0.56f, 0.55f), vec2(0.60f, 0.80f), 0.05f, Rgb(0x8a5a34));
    for (float a : {20.0f, 70.0f, 120.0f, 160.0f}) {
        const float r = a * kPi / 180.0f;
        // Scaling the sine by 0.6 and lowering it by 0.1 flattens the crown. At 20 degrees the
        // leaf ends 0.19 to the right and just 0.02 above the trunk's top.
        p.Line(vec2(0.60f, 0.82f), vec2(0.60f, 0.82f) + 0.2f * vec2(std::cos(r), std::sin(r) * 0.6f - 0.1f), 0.07f, Rgb(0x3fa34d));
    }
    Highlight(p, vec2(0.30f, 0.57f), vec2(0.1f, 0.025f));
}

// The common disc of the round icons. Call it before drawing the symbol, since it would cover
// anything painted earlier; its highlight thus lies under the symbol.
void Badge(P& p, vec4 top, vec4 bottom) {
    p.Circle(vec2(0.5f), 0.47f, kInk);
    p.Circle(vec2(0.5f), 0.43f, P::Fill(top, bottom, 0.07f, 0.93f));
    Highlight(p, vec2(0.36f, 0.74f), vec2(0.12f, 0.05f));
}

void BoosterGenerate(P& p) {
    Badge(p, Rgb(0x8ef07a), Rgb(0x2fb04a));
    const vec4 w = Rgb(0xffffff);
    p.Polygon({{0.26f, 0.30f}, {0.26f, 0.70f}, {0.50f, 0.50f}}, w, 0.025f);
    // Starts at x 0.50, where the first triangle's tip ends, so the pair reads as one fast-forward
    // sign.
    p.Polygon({{0.50f, 0.30f}, {0.50f, 0.70f}, {0.74f, 0.50f}}, w, 0.025f);
}

void BoosterValue(P& p) {
    Badge(p, Rgb(0xffd166), Rgb(0xf08c1a));
    const vec4 w = Rgb(0xffffff);
    p.Polygon({{0.5f, 0.80f}, {0.26f, 0.52f}, {0.40f, 0.52f}, {0.40f, 0.22f}, {0.60f, 0.22f}, {0.60f, 0.52f}, {0.74f, 0.52f}}, w, 0.02f);
}

void BoosterSize(P& p) {
    Badge(p, Rgb(0xd59bff), Rgb(0x8a4fe0));
    p.Circle(vec2(0.5f), 0.15f, Rgb(0xffffff));
    for (int i = 0; i < 4; ++i) {
        const float a = (45.0f + 90.0f * static_cast<float>(i)) * kPi / 180.0f;
        const vec2 d(std::cos(a), std::sin(a));
        // Four arrow heads point outwards along the diagonals. For i = 0 the direction is 45
        // degrees and the tip lies at about (0.73, 0.73). The base is 0.22 from the centre, which
        // leaves 0.07 between it and the ball of radius 0.15.
        const vec2 tip = vec2(0.5f) + d * 0.33f;
        const vec2 side(-d.y, d.x);
        p.Polygon({tip, tip - d * 0.11f + side * 0.07f, tip - d * 0.11f - side * 0.07f}, Rgb(0xffffff), 0.01f);
    }
}

// Ray length, ray width and the colour range all follow r, so the same drawing serves as a full
// icon and as the small sun on the day dial. With r = 0.26 the rays end 0.416 from the centre,
// inside the picture.
void Sun(P& p, vec2 c, float r) {
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.0f;
        const vec2 d(std::cos(a), std::sin(a));
        p.Line(c + d * (r * 1.25f), c + d * (r * 1.6f), r * 0.28f, Rgb(0xffb020));
    }
    p.Circle(c, r, P::Fill(Rgb(0xffe36b), Rgb(0xffa51f), c.y - r, c.y + r));
}

void Moon(P& p, vec2 c, float r, const P::Fill& color) {
    p.Shape(
        [=](vec2 q) {
            const float outer = P::CircleDistance(q, c, r);
            const float bite = P::CircleDistance(q, c + vec2(r * 0.45f, r * 0.3f), r * 0.82f);
            // Cuts the second circle out of the first: a point counts as inside when it is within
            // the outer circle and outside the bite. At c the values are -r and about +0.28r, and
            // the larger one is positive, so the centre is cut away and a crescent open to the
            // upper right remains.
            return std::max(outer, -bite);
        },
        c - r, c + r, color);
}

void DayDial(P& p) {
    p.Circle(vec2(0.5f), 0.47f, kInk);
    p.Circle(vec2(0.5f), 0.43f, Rgb(0xfdf6e3));
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 6.0f;
        const vec2 d(std::cos(a), std::sin(a));
        // Marks stand 30 degrees apart, and every third one is longer. Those run from 0.38 in to
        // 0.31 from the centre, the others to 0.34.
        const float len = (i % 3 == 0) ? 0.07f : 0.04f;
        p.Line(vec2(0.5f) + d * 0.38f, vec2(0.5f) + d * (0.38f - len), 0.025f, Rgb(0x6b5a4a));
    }
    // At this size the upper ray ends at y 0.796, just short of the top mark, which begins at
    // 0.81.
    Sun(p, vec2(0.5f, 0.70f), 0.06f);
    Moon(p, vec2(0.5f, 0.29f), 0.08f, Rgb(0x5b6ee1));
}

void Star(P& p) {
    p.Star(vec2(0.5f, 0.48f), 0.47f, 0.21f, 5, kInk, 0.03f);
    p.Star(vec2(0.5f, 0.48f), 0.42f, 0.19f, 5, P::Fill(Rgb(0xfff07a), Rgb(0xffb020), 0.1f, 0.9f), 0.02f);
    Highlight(p, vec2(0.40f, 0.62f), vec2(0.06f, 0.03f));
}

void StarSlot(P& p) {
    // Keeps the centre and outer size of Star, so an empty place and an earned star line up when
    // one replaces the other.
    p.Star(vec2(0.5f, 0.48f), 0.47f, 0.21f, 5, Rgb(0x9aa3b8), 0.03f);
    p.Star(vec2(0.5f, 0.48f), 0.38f, 0.17f, 5, Rgb(0xe6e9f1), 0.02f);
}

void Lock(P& p) {
    p.Ring(vec2(0.5f, 0.60f), 0.19f, 0.13f, kInk);
    p.Ring(vec2(0.5f, 0.60f), 0.19f, 0.07f, Rgb(0xb8c2cc));
    // The body's top edge is level with the ring's centre, so painting it second hides the lower
    // half and leaves a shackle.
    p.RoundRect(vec2(0.17f, 0.08f), vec2(0.83f, 0.60f), 0.1f, kInk);
    p.RoundRect(vec2(0.21f, 0.12f), vec2(0.79f, 0.56f), 0.07f, P::Fill(Rgb(0xffd45c), Rgb(0xe89a1c), 0.12f, 0.56f));
    p.Circle(vec2(0.5f, 0.38f), 0.07f, kInk);
    p.Polygon({{0.46f, 0.36f}, {0.54f, 0.36f}, {0.57f, 0.20f}, {0.43f, 0.20f}}, kInk);
}

void Settings(P& p) {
    const vec2 c(0.5f);
    std::vector<vec2> gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const float a = static_cast<float>(i) * 2.0f * kPi / static_cast<float>(teeth * 4);
        // Four points make one tooth: two on the outer radius, then two on the inner. With 32
        // points the step is 11.25 degrees, so the first tooth's top runs from 0 to 11.25 and its
        // gap from 22.5 to 33.75.
        const float r = (i % 4 == 0 || i % 4 == 1) ? 0.44f : 0.34f;
        gear.push_back(c + r * vec2(std::cos(a), std::sin(a)));
    }
    p.Polygon(gear, kInk, 0.03f);
    p.Polygon(gear, P::Fill(Rgb(0xe8eef5), Rgb(0x9aa8b8), 0.1f, 0.9f));
    p.Circle(c, 0.15f, kInk);
    // Has to stay last, as anything painted later would fill the hole again. Radius 0.11 inside
    // the dark 0.15 circle leaves a rim of 0.04, and the box is 0.01 larger than the hole on each
    // side.
    p.Erase([=](vec2 q) { return P::CircleDistance(q, c, 0.11f); }, c - 0.12f, c + 0.12f);
}

void Shop(P& p) {
    // A shopping bag.
    p.Ring(vec2(0.5f, 0.66f), 0.14f, 0.1f, kInk);
    p.Ring(vec2(0.5f, 0.66f), 0.14f, 0.05f, Rgb(0xffffff));
    // Covers the lower half of the ring, whose centre is at this top edge, and so turns it into a
    // handle.
    p.RoundRect(vec2(0.16f, 0.08f), vec2(0.84f, 0.66f), 0.08f, kInk);
    p.RoundRect(vec2(0.20f, 0.12f), vec2(0.80f, 0.62f), 0.05f, P::Fill(Rgb(0xff8fb1), Rgb(0xe2457a), 0.12f, 0.62f));
    p.Star(vec2(0.5f, 0.37f), 0.13f, 0.06f, 5, Rgb(0xffffff));
}

void Upgrade(P& p) {
    Badge(p, Rgb(0x7ee0ff), Rgb(0x2f8fe0));
    p.Polygon({{0.5f, 0.82f}, {0.24f, 0.54f}, {0.39f, 0.54f}, {0.39f, 0.20f}, {0.61f, 0.20f}, {0.61f, 0.54f}, {0.76f, 0.54f}}, Rgb(0xffffff), 0.02f);
}

void Close(P& p) {
    Badge(p, Rgb(0xff7b6b), Rgb(0xd9363e));
    p.Line(vec2(0.33f, 0.33f), vec2(0.67f, 0.67f), 0.11f, Rgb(0xffffff));
    p.Line(vec2(0.33f, 0.67f), vec2(0.67f, 0.33f), 0.11f, Rgb(0xffffff));
}

void Plus(P& p) {
    Badge(p, Rgb(0xffffff), Rgb(0xd6dee8));
    p.Line(vec2(0.28f, 0.5f), vec2(0.72f, 0.5f), 0.12f, Rgb(0x4a6078));
    p.Line(vec2(0.5f, 0.28f), vec2(0.5f, 0.72f), 0.12f, Rgb(0x4a6078));
}

void Minus(P& p) {
    Badge(p, Rgb(0xffffff), Rgb(0xd6dee8));
    // The same badge and bar as Plus without the upright; change the two together to keep them a
    // pair.
    p.Line(vec2(0.28f, 0.5f), vec2(0.72f, 0.5f), 0.12f, Rgb(0x4a6078));
}

void Video(P& p) {
    p.RoundRect(vec2(0.08f, 0.22f), vec2(0.92f, 0.78f), 0.12f, kInk);
    p.RoundRect(vec2(0.12f, 0.26f), vec2(0.88f, 0.74f), 0.09f, P::Fill(Rgb(0xffb35c), Rgb(0xf0702a), 0.26f, 0.74f));
    // The corners average to x 0.50, so the play sign looks centred although its box reaches from
    // 0.42 to 0.66.
    p.Polygon({{0.42f, 0.36f}, {0.42f, 0.64f}, {0.66f, 0.50f}}, Rgb(0xffffff), 0.02f);
}

void Ball(P& p) {
    p.Circle(vec2(0.5f), 0.46f, kInk);
    p.Circle(vec2(0.5f), 0.42f, P::Fill(Rgb(0xffffff), Rgb(0xb8c8dc), 0.08f, 0.92f));
    Highlight(p, vec2(0.38f, 0.68f), vec2(0.12f, 0.07f));
}

void Check(P& p) {
    Badge(p, Rgb(0x8ef07a), Rgb(0x2fb04a));
    p.Line(vec2(0.28f, 0.50f), vec2(0.44f, 0.34f), 0.11f, Rgb(0xffffff));
    // Starts at the point where the first stroke ends, which closes the corner of the tick.
    p.Line(vec2(0.44f, 0.34f), vec2(0.74f, 0.66f), 0.11f, Rgb(0xffffff));
}

void Sound(P& p) {
    const std::vector<vec2> speaker{{0.10f, 0.38f}, {0.28f, 0.38f}, {0.50f, 0.18f}, {0.50f, 0.82f}, {0.28f, 0.62f},
                                    {0.10f, 0.62f}};
    p.Polygon(speaker, kInk, 0.03f);
    p.Polygon(speaker, P::Fill(Rgb(0x9fe3ff), Rgb(0x3a9be0), 0.18f, 0.82f));
    // Each sound wave is two strokes that meet at y 0.50, the speaker's middle line.
    p.Line(vec2(0.62f, 0.40f), vec2(0.66f, 0.50f), 0.05f, kInk);
    p.Line(vec2(0.66f, 0.50f), vec2(0.62f, 0.60f), 0.05f, kInk);
    p.Line(vec2(0.74f, 0.28f), vec2(0.82f, 0.50f), 0.05f, kInk);
    p.Line(vec2(0.82f, 0.50f), vec2(0.74f, 0.72f), 0.05f, kInk);
}

void Music(P& p) {
    p.Line(vec2(0.40f, 0.28f), vec2(0.40f, 0.84f), 0.07f, kInk);
    p.Line(vec2(0.74f, 0.36f), vec2(0.74f, 0.92f), 0.07f, kInk);
    p.Polygon({{0.36f, 0.76f}, {0.78f, 0.92f}, {0.78f, 0.76f}, {0.36f, 0.62f}}, kInk);
    // The second note is the first moved by (0.34, 0.08), stem and head alike. Heads come last to
    // cover the lower ends of the stems.
    for (vec2 c : {vec2(0.30f, 0.24f), vec2(0.64f, 0.32f)}) {
        p.Circle(c, 0.13f, kInk);
        p.Circle(c, 0.095f, P::Fill(Rgb(0xffd36b), Rgb(0xf08a24), c.y - 0.1f, c.y + 0.1f));
    }
}

}  // namespace

Image UiIcons::Paint(UiIcon icon, int pixels) {
    // A fresh painter per call, so nothing carries over between icons.
    P p(pixels);
    switch (icon) {
        case UiIcon::Coin: Coin(p); break;
        case UiIcon::Gem: Gem(p); break;
        case UiIcon::Generator: Generator(p); break;
        case UiIcon::Gate: Gate(p); break;
        case UiIcon::Island: Island(p); break;
        case UiIcon::BoosterGenerate: BoosterGenerate(p); break;
        case UiIcon::BoosterValue: BoosterValue(p); break;
        case UiIcon::BoosterSize: BoosterSize(p); break;
        case UiIcon::DayDial: DayDial(p); break;
        case UiIcon::Sun: Sun(p, vec2(0.5f), 0.26f); break;
        case UiIcon::Moon: Moon(p, vec2(0.5f), 0.42f, P::Fill(Rgb(0xfff2a8), Rgb(0xf5c842), 0.08f, 0.92f)); break;
        case UiIcon::Star: Star(p); break;
        case UiIcon::StarSlot: StarSlot(p); break;
        case UiIcon::Lock: Lock(p); break;
        case UiIcon::Settings: Settings(p); break;
        case UiIcon::Shop: Shop(p); break;
        case UiIcon::Upgrade: Upgrade(p); break;
        case UiIcon::Close: Close(p); break;
        case UiIcon::Plus: Plus(p); break;
        case UiIcon::Minus: Minus(p); break;
        case UiIcon::Video: Video(p); break;
        case UiIcon::Ball: Ball(p); break;
        case UiIcon::Check: Check(p); break;
        case UiIcon::GateRateUp: GateRateUp(p); break;
        case UiIcon::Sound: Sound(p); break;
        case UiIcon::Music: Music(p); break;
        // Count is no picture: it leaves the image as the painter created it. With no default
        // branch, compilers can warn about an icon that lacks a case.
        case UiIcon::Count: break;
    }
    return p.image();
}

const UiSprite* UiIcons::Get(UiIcon icon) {
    static std::mutex mutex;
    static std::array<const UiSprite*, static_cast<std::size_t>(UiIcon::Count)> sprites{};
    const auto i = static_cast<std::size_t>(icon);
    // The cast to an unsigned type makes a negative value huge, so this one test rejects both ends
    // of the range, Count included.
    if (i >= sprites.size()) return nullptr;
    // Held while painting too, so two threads asking for a new icon at once don't paint and add it
    // twice. The pointers are kept until the process ends, so the shared atlas must keep its
    // sprites in place.
    std::lock_guard<std::mutex> lock(mutex);
    if (!sprites[i]) sprites[i] = UiSpriteAtlas::Shared().Add(Paint(icon));
    return sprites[i];
}

}  // namespace engine
