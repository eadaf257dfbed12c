#pragma once
// What the UI pass draws of a graphic, read from the built tree: whether it shows at all, its colour on
// screen, and how well a text stands out from what lies behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiGraphic.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "ui/kit/PriceFace.h"

namespace drawn {

// The product of the group alphas over the graphic and its own alpha.
inline float Alpha(const engine::UiGraphic& g) {
    float a = g.alpha();
    for (const engine::SceneObject* o = &g.object(); o; o = o->parent())
        for (const engine::UiGroupAlpha* group : o->GetComponents<engine::UiGroupAlpha>())
            if (group->enabled()) a *= group->alpha();
    return a;
}

// The graphic shows: on an active object, enabled, not faded out.
inline bool Shows(const engine::UiGraphic& g) {
    return g.object().activeInHierarchy() && g.enabled() && Alpha(g) > 0.0f;
}

// The screen rectangle of `inner` lies inside that of `outer`.
inline bool Inside(const engine::UiRect& inner, const engine::UiRect& outer) {
    const auto a = inner.WorldCorners();
    const auto b = outer.WorldCorners();
    const glm::vec2 lo = glm::min(glm::vec2(b[0]), glm::vec2(b[2])), hi = glm::max(glm::vec2(b[0]), glm::vec2(b[2]));
    for (const auto& p : a)
        if (p.x < lo.x - 0.01f || p.x > hi.x + 0.01f || p.y < lo.y - 0.01f || p.y > hi.y + 0.01f) return false;
    return true;
}

// The contrast ratio of two colours (1 alike, 21 black on white), from their relative luminance.
inline float Contrast(glm::vec4 a, glm::vec4 b) {
    auto luminance = [](glm::vec4 c) {
        auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// How far a colour is from grey: 0 grey, 1 a pure hue.
inline float Chroma(glm::vec4 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

// The colour drawn at the middle of an icon picture: the icon's own pixel there, tinted by the image.
inline glm::vec4 MiddleColour(const engine::UiImage& image) {
    for (int i = 0; i < static_cast<int>(engine::UiIcon::Count); ++i) {
        const auto icon = static_cast<engine::UiIcon>(i);
        if (engine::UiIcons::Get(icon) != image.sprite) continue;
        const engine::Image picture = engine::UiIcons::Paint(icon);
        return picture.At(picture.Width() / 2, picture.Height() / 2) * image.color();
    }
    ADD_FAILURE() << image.object().name() << " shows no icon";
    return glm::vec4(0.0f);
}

// A buy button as the player reads it: the price against the plate it sits on, and the button's face.
struct BuyButtonLook {
    float priceContrast = 0.0f;
    float faceChroma = 0.0f;
};
inline BuyButtonLook LookOf(const PriceFace& button) {
    BuyButtonLook look;
    const engine::UiText* price = button.price.get();
    const engine::UiImage* face = button.face.get();
    if (!price || !face) {
        ADD_FAILURE() << "a buy button without its price or face";
        return look;
    }
    const engine::SceneObject* plate = price->object().parent()->FindChild("PricePlate");
    const engine::UiImage* plateImage = plate ? plate->GetComponent<engine::UiImage>() : nullptr;
    EXPECT_NE(plateImage, nullptr) << "no plate behind " << price->object().name();
    if (plateImage) look.priceContrast = Contrast(price->color(), plateImage->color());
    look.faceChroma = Chroma(face->color());
    return look;
}

// A price the player reads at a glance (what large text needs, with room to spare), and a face that is
// coloured while the price is covered and grey while it is not.
inline void ExpectReadsAsBuyable(const engine::SceneObject& button, bool covered) {
    const PriceFace* face = button.GetComponent<PriceFace>();
    if (!face) {
        ADD_FAILURE() << button.name() << " is no buy button with a price face";
        return;
    }
    const BuyButtonLook look = LookOf(*face);
    EXPECT_GE(look.priceContrast, 3.5f);
    if (covered) {
        EXPECT_GE(look.faceChroma, 0.5f);
    } else {
        EXPECT_LE(look.faceChroma, 0.1f);
    }
}

}  // namespace drawn
