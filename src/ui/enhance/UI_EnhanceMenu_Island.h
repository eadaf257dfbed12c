#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "core/GeneratorData.h"
#include "core/IslandData.h"
#include "engine/event/Event.h"
#include "engine/scene/Ref.h"
#include "engine/task/Task.h"
#include "engine/uikit/UiSprite.h"
#include "engine/uikit/UiText.h"
#include "field/EnhanceContentsType.h"
#include "masterdata/EnhanceMenuType.h"
#include "ui/kit/UI_PopUpBase.h"

class UI_EnhanceContents_Island;
class UI_EnhanceIslandOpen;
class UI_EnhanceToggleCont;

// The enhancement menu: upgrades and opens generators (mode Generator) or islands (mode Island) with coins.
// Tabs choose the index; the rows of the selected index, or the locked panel when it is still closed,
// fill the body. The opening chooses index 1; a tab change puts the camera on that generator or island until
// the menu closes, which puts it back where the player had it, at the player's zoom, and gives it back to the
// player's drag.
class UI_EnhanceMenu_Island : public UI_PopUpBase {
public:
    enum class state { Loading = 0, Idling = 1, Saving = 2 };

    state currentState() const { return currentState_; }
    EnhanceMenuType selectEnhanceType() const { return selectEnhanceType_; }

    // Every row of both modes, the locked panel and the tabs (tab i stands for index i + 1).
    std::vector<engine::Ref<UI_EnhanceContents_Island>> contents;
    engine::Ref<UI_EnhanceIslandOpen> content_islandOpen;
    std::vector<engine::Ref<UI_EnhanceToggleCont>> toggles;
    engine::Ref<engine::UiText> tmp_selectIsland;
    // The live save records of the selected island or generator (owned by the save loader); at most one set.
    IslandData* selectIslandData = nullptr;
    GeneratorData* selectGeneratorData = nullptr;
    // One stage-gimmick icon per island, at island index - 1.
    std::vector<const engine::UiSprite*> icon_stageGimmick;

    // The footer's two buttons: sets the mode, then opens.
    void OpenAndSetType(EnhanceMenuType _setType);
    void Open() override;
    void Close() override;
    void Callback_TabChange(int _index);

    // Level-up of the selected record by one level of `_type` for `_requiredCoin`; refused unless Idling and
    // the saved balance covers the price. The flow keeps the record it started with: closing the menu or
    // changing tab meanwhile neither loses the upgrade nor lets another record take it.
    engine::Task<> Callback_LevelUp(EnhanceContentsType _type, std::int64_t _requiredCoin,
                                    UI_EnhanceContents_Island* _cont);
    // Opens the selected generator or island `_islandIndex` for `_requiredCoin`. The price is paid before the
    // opened record is saved, so no write holds an opening that was not paid.
    engine::Task<> Callback_IslandOpen(int _islandIndex, std::int64_t _requiredCoin);
    // Entry `_islandIndex` - 1 of icon_stageGimmick; none (after an info line) beyond the array.
    const engine::UiSprite* Get_StageGimmickIcon(int _islandIndex) const;

    // The coin check of every row and of the locked panel.
    void ContentsCoinCheck();

    // The index the body was last filled for.
    int shownIndex() const { return shownIndex_; }

private:
    class FlowInProgress;

    engine::Task<> ContentAllInit(int _index);
    // The menu is open and its body shows index `_index` of mode `_type`.
    bool Shows(EnhanceMenuType _type, int _index) const;

    state currentState_ = state::Loading;
    EnhanceMenuType selectEnhanceType_ = EnhanceMenuType::Generator;
    int shownIndex_ = 0;
    engine::Event<>::Key coinListener_ = 0;
    bool listening_ = false;
    // The free-move target's position when the menu opened; cleared by the closing.
    std::optional<glm::vec3> cameraBeforeOpen_;
};
