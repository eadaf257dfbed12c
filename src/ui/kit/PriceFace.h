#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiText.h"

// Paints a buy button's face by what its price shows, so an affordable price and one out of reach are told
// apart at a glance: the ready look while the price has any colour but the short one, a flat grey while it
// has the short colour. The price's own colours are the screens' to set; this only follows them.
class PriceFace : public engine::Component {
public:
    struct Look {
        glm::vec4 face;
        glm::vec4 gradientBottom;
        glm::vec4 border;
    };
    static constexpr Look kCoinReady{{1.0f, 0.80f, 0.22f, 1.0f}, {0.95f, 0.80f, 0.62f, 1.0f}, {0.86f, 0.52f, 0.08f, 1.0f}};
    static constexpr Look kGemReady{{0.36f, 0.66f, 1.0f, 1.0f}, {0.78f, 0.82f, 0.96f, 1.0f}, {0.16f, 0.36f, 0.82f, 1.0f}};
    static constexpr Look kShort{{0.86f, 0.87f, 0.90f, 1.0f}, {0.92f, 0.92f, 0.94f, 1.0f}, {0.66f, 0.68f, 0.74f, 1.0f}};

    engine::Ref<engine::UiText> price;
    engine::Ref<engine::UiImage> face;
    // The price colour that says the wallet is short.
    glm::vec4 shortColor{1.0f, 0.0f, 0.0f, 1.0f};
    Look ready = kCoinReady;
    Look outOfReach = kShort;

    // Puts a price face on the button's object.
    static PriceFace& Attach(engine::SceneObject& button, engine::UiImage& face, engine::UiText& price,
                             glm::vec4 shortColor, const Look& ready = kCoinReady);

    // The look the price calls for now.
    const Look& Current() const;
    void Apply();

    void OnEnable() override { Apply(); }
    void OnLateStep() override { Apply(); }
};
