/*
 * Paints pictures of up to three lit balls pixel by pixel and caches them as sprites. Of collects
 * a design's material refs, looks for a sprite under their ids and, on a miss, has Paint draw one
 * for the shared atlas. Paint takes the balls back to front; PaintBall gives each pixel of a disc
 * a sphere normal, colours it with Shade and blends it in with Over.
 */
#include "ui/kit/BallDesignPicture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include <glm/glm.hpp>

#include "engine/uikit/UiSpriteAtlas.h"
#include "field/BallMaterialLibrary.h"
#include "masterdata/DataBase.h"
#include "masterdata/MasterDataError.h"

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// The play field's light: ambient sky and ground, the sun from the upper left in front.
const vec3 kSky{0.40f, 0.44f, 0.52f};
const vec3 kGround{0.26f, 0.25f, 0.25f};
const vec3 kSun = vec3(1.0f, 0.97f, 0.92f) * 1.05f;
// Points from the surface to the light: negative x is left, positive y is up and positive z is
// towards the viewer.
const vec3 kToSun = glm::normalize(vec3(-0.45f, 0.65f, 0.62f));
// The balls' own axis, tipped towards the viewer so the stripes show as rings.
const vec3 kAxis = glm::normalize(vec3(0.30f, 1.0f, 0.45f));
const vec3 kOutline{0.16f, 0.19f, 0.28f};

// Sizes are relative, so the layout holds at any resolution: a radius of 0.33 is about 63 pixels
// in a 192-pixel picture.
struct Ball {
    vec2 centre;  // shares of the picture, y up
    float radius;
};
// Front first; painted back to front.
constexpr Ball kBalls[3] = {{{0.45f, 0.38f}, 0.33f}, {{0.30f, 0.66f}, 0.21f}, {{0.72f, 0.66f}, 0.19f}};

// The mesh shader's look for a surface normal seen from the front.
vec3 Shade(const engine::Material& m, vec3 n) {
    vec3 base = vec3(m.color);
    if (m.stripes > 0.0f) {
        // Maps the normal's position along the axis from -1..1 to 0..stripes, so each whole step
        // of s is one stripe period.
        const float s = (glm::dot(n, kAxis) * 0.5f + 0.5f) * m.stripes;
        // d is the distance from the middle of the period: s = 2.5 gives 0 and keeps the base
        // colour, s = 2.0 gives 0.5 and takes the stripe colour. The smoothstep around 0.25 splits
        // the period in half with a soft edge.
        const float d = std::fabs(s - std::floor(s) - 0.5f);
        const float band = glm::smoothstep(0.23f, 0.27f, d);
        base = glm::mix(base, m.stripeColor, band);
    }
    const float nl = glm::dot(n, kToSun);
    // Wrapped diffuse light: a surface edge-on to the sun (nl = 0) still gets 0.5 squared, a
    // quarter of it, and only one facing straight away gets none.
    const float wrap = std::clamp(nl * 0.5f + 0.5f, 0.0f, 1.0f);
    const vec3 light = glm::mix(kGround, kSky, n.y * 0.5f + 0.5f) + kSun * (wrap * wrap);
    vec3 highlight(0.0f);
    // Surfaces turned away from the sun get no highlight, even where the half vector alone would
    // give one.
    if (nl > 0.0f) {
        const vec3 h = glm::normalize(kToSun + vec3(0.0f, 0.0f, 1.0f));
        highlight = kSun * (std::pow(std::max(glm::dot(n, h), 0.0f), std::max(m.shininess, 1.0f)) * m.specular);
    }
    const float rim = std::pow(1.0f - std::max(n.z, 0.0f), 3.0f) * m.rim;
    vec3 c = base * light + highlight + (kSky * 0.6f + kSun * 0.4f) * rim + m.emissive * m.emissiveIntensity;
    // Values up to 0.8 pass unchanged and brighter ones are bent smoothly towards 1: 1.0 becomes
    // 0.8 + 0.2 * (1 - e^-1), about 0.93.
    const vec3 over = glm::max(c - 0.8f, vec3(0.0f));
    c = glm::min(c, vec3(0.8f)) + 0.2f * (1.0f - glm::exp(-over / 0.2f));
    return glm::clamp(c, 0.0f, 1.0f);
}

// Straight-alpha "over" of one pixel.
void Over(engine::Image& image, int x, int y, vec3 color, float alpha) {
    if (alpha <= 0.0f) return;
    // There is no bounds check here; PaintBall clamps its loops to the picture before calling.
    std::uint8_t* p = &image.Pixels()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width()) +
                                       static_cast<std::size_t>(x)) * 4];
    const vec4 dst(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
    const float a = alpha + dst.a * (1.0f - alpha);
    // The colour is divided by the resulting alpha because the picture stores straight alpha; over
    // an empty pixel this leaves the new colour unchanged.
    const vec3 c = a > 0.0f ? (color * alpha + vec3(dst) * dst.a * (1.0f - alpha)) / a : vec3(0.0f);
    for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
    p[3] = static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void PaintBall(engine::Image& image, const engine::Material& m, const Ball& ball) {
    const int size = image.Width();
    const float px = 1.0f / static_cast<float>(size);
    const float glow = std::max({m.emissive.r, m.emissive.g, m.emissive.b}) * m.emissiveIntensity;
    // The box to scan reaches 1.3 radii when there is a halo to draw, otherwise just past the rim
    // for its soft edge.
    const float reach = ball.radius * (glow > 0.0f ? 1.3f : 1.02f);
    const int x0 = std::max(0, static_cast<int>((ball.centre.x - reach) * size));
    const int x1 = std::min(size - 1, static_cast<int>((ball.centre.x + reach) * size) + 1);
    const int y0 = std::max(0, static_cast<int>((ball.centre.y - reach) * size));
    const int y1 = std::min(size - 1, static_cast<int>((ball.centre.y + reach) * size) + 1);
    for (int iy = y0; iy <= y1; ++iy)
        for (int ix = x0; ix <= x1; ++ix) {
            // Samples at the pixel's centre, in the same 0..1 shares as the ball's centre.
            const vec2 p((static_cast<float>(ix) + 0.5f) * px, (static_cast<float>(iy) + 0.5f) * px);
            const vec2 q = (p - ball.centre) / ball.radius;
            const float r = glm::length(q);
            const int row = size - 1 - iy;  // the picture's rows run from the top
            if (r > 1.0f) {
                // A glowing ball's halo.
                if (glow > 0.0f && r < 1.3f) {
                    // Falls from 1 at the rim to 0 at 1.3 radii and is squared below: at r = 1.15
                    // it is 0.5, which leaves a quarter of the strength.
                    const float fade = 1.0f - (r - 1.0f) / 0.3f;
                    Over(image, ix, row, glm::clamp(m.emissive / std::max(glow, 1e-4f), 0.0f, 1.0f), 0.5f * glow * fade * fade);
                }
                if (r > 1.0f + px / ball.radius) continue;
            }
            // Coverage from the distance to the rim in pixels: 0.5 on the rim itself, full from
            // half a pixel inside, none from half a pixel outside.
            const float edge = std::clamp((1.0f - r) * ball.radius / px + 0.5f, 0.0f, 1.0f);
            // Rim pixels can have r above 1; the cap keeps the square root below from going
            // negative.
            const float rr = std::min(r, 0.999f);
            // The lower bound on r avoids a division by zero at the exact centre, where the normal
            // points straight at the viewer.
            const vec3 n(q.x / std::max(r, 1e-6f) * rr, q.y / std::max(r, 1e-6f) * rr, std::sqrt(1.0f - rr * rr));
            vec3 c = Shade(m, n);
            // A thin dark outline, as the other pictures of the UI have.
            const float outline = glm::smoothstep(0.90f, 0.96f, r);
            c = glm::mix(c, kOutline, outline * 0.85f);
            Over(image, ix, row, c, edge);
        }
}

}  // namespace

engine::Image BallDesignPicture::Paint(const std::vector<engine::MaterialPtr>& materials, int pixels) {
    engine::Image image(pixels, pixels);
    const std::size_t count = std::min<std::size_t>(materials.size(), 3);
    // Counts down so that ball 0 is painted last, in front. A null material leaves its ball out
    // and the others keep their places.
    for (std::size_t k = count; k-- > 0;)
        if (materials[k]) PaintBall(image, *materials[k], kBalls[k]);
    return image;
}

const engine::UiSprite* BallDesignPicture::Of(int _design) {
    const DataBase* db = DataBase::Inst();
    if (!db) return nullptr;
    std::vector<MaterialRef> refs;
    const std::vector<MaterialRef>* entries = db->mSO_MaterialData->Design(_design);
    for (int position = 0; position < 3; ++position) {
        // A known entry list ends the loop at its own length; without one, each position is still
        // asked for until a lookup throws.
        if (entries && static_cast<std::size_t>(position) >= entries->size()) break;
        try {
            refs.push_back(db->mSO_MaterialData->GetMaterial_Ball(_design, position));
        } catch (const MasterDataError&) {
            // Keeps the refs found so far, so a design with two usable materials gets a picture of
            // two balls.
            break;
        }
    }
    if (refs.empty()) return nullptr;
    // One picture per set of catalogue entries.
    static std::mutex mutex;
    static std::map<std::vector<int>, const engine::UiSprite*> pictures;
    // The ids count in order: designs with the same ids in the same positions share a sprite,
    // while a reordered set gets its own.
    std::vector<int> key;
    for (const MaterialRef& r : refs) key.push_back(r.id);
    // Held until the new sprite is stored, so two callers with the same key cannot both paint it.
    std::lock_guard<std::mutex> lock(mutex);
    if (const auto it = pictures.find(key); it != pictures.end()) return it->second;
    std::vector<engine::MaterialPtr> materials;
    for (const MaterialRef& r : refs) materials.push_back(BallMaterialLibrary::Get(r));
    const engine::UiSprite* sprite = engine::UiSpriteAtlas::Shared().Add(Paint(materials));
    pictures[key] = sprite;
    return sprite;
}
