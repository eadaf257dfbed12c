#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiToggle.h"

class UI_EnhanceMenu_Island;

// One tab of the enhancement menu, standing for one generator or island index.
class UI_EnhanceToggleCont : public engine::Component {
public:
    engine::Ref<engine::UiToggle> toggle;
    engine::Ref<engine::UiImage> image_icon;
    engine::Ref<UI_EnhanceMenu_Island> manager;

    int islandIndex() const { return islandIndex_; }

    // Shows the tab with its icon when the opening table has an active row for (mode, index); hides it otherwise.
    void Init(int _islandIndex, UI_EnhanceMenu_Island* _manager);
    // On for index 1, off for the others. Setting it does not count as a tab change.
    void IsToggleOn();
    // The toggle's change handler: a tab turned on changes the menu's tab; one turned off does nothing.
    void OnClick();

private:
    int islandIndex_ = 0;
};
