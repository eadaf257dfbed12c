#pragma once
#include "core/ActivatePlatForm.h"
#include "engine/scene/Component.h"

// Marks its object as belonging to one platform: on this Android build an object marked iOS is hidden
// when it is created, unless DEBUG_ON keeps it visible.
class PlatformChecker : public engine::Component {
public:
    bool DEBUG_ON = false;
    ActivatePlatForm activePlatformType = ActivatePlatForm::Android;

    void OnCreate() override;
};
