#pragma once
#include <cstdint>
#include <string>

#include "core/GeneratorData.h"
#include "core/IslandData.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiText.h"
#include "field/EnhanceContentsType.h"
#include "masterdata/EnhanceMenuType.h"
#include "ui/kit/HButton.h"

// One parameter row of the enhancement menu: the value now and at the next level, the two levels, the price
// of the next level and the buy button. A row belongs to one mode and hides itself in the other.
class UI_EnhanceContents_Island : public engine::Component {
public:
    static constexpr glm::vec4 kColorReady{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr glm::vec4 kColorShort{1.0f, 0.0f, 0.0f, 1.0f};

    EnhanceContentsType type = EnhanceContentsType::BallTime;
    engine::Ref<engine::UiText> tmp_title;
    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::UiText> tmp_level_now;
    engine::Ref<engine::UiText> tmp_level_next;
    engine::Ref<engine::UiText> tmp_paramName;
    engine::Ref<engine::UiText> tmp_param_now;
    engine::Ref<engine::UiText> tmp_param_next;
    engine::Ref<engine::UiText> tmp_requiredCoin;
    engine::Ref<HButton> button_purchase;
    engine::Ref<engine::ParticleBurst> eff_enhance;

    // The price of the next level from the last fill below the maximum, and whether the wallet covered it.
    std::int64_t requiredCoin = 0;
    bool isReady = false;

    // The mode a row kind belongs to.
    static EnhanceMenuType ModeOf(EnhanceContentsType _type);
    // A price as the menu prints it: the number and the unit of the amount formatter, no "$".
    static std::string CostText(std::int64_t _coin);

    void Init(const GeneratorData& _data);
    void Init(const IslandData& _data);
    void CoinCheck();
    void EnhanceEffectPlay();
    void OnClick_Purchase();

    void OnFirstFrame() override;

private:
    bool ActivateCheck(EnhanceMenuType _type);
    void SetLevelMax();
    // The rest of a fill once the texts at L and L + 1 are known.
    void Fill(int level, bool atMax, const std::string& next, std::int64_t cost);
    void SetTitle(const char* title, const char* label);
};
