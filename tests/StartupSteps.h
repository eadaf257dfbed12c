#pragma once
// The managers and screens that the start-up sequence calls after the play field: the special offers, the
// header, the opening cover and the offline-earnings check. A test scene with a wallet adds them so that its
// start-up runs to the end.
#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiFactory.h"
#include "progression/OfflineEarningManager.h"
#include "progression/SpecialOfferManager.h"
#include "ui/hud/BuildHeader.h"
#include "ui/hud/UI_Header.h"
#include "ui/kit/BuildOpenScreen.h"
#include "ui/kit/UI_Manager.h"
#include "ui/kit/UI_OpenScreen.h"

struct StartupSteps {
    SpecialOfferManager* offers = nullptr;
    UI_Manager* screens = nullptr;
    UI_Header* header = nullptr;
    UI_OpenScreen* cover = nullptr;
    OfflineEarningManager* offline = nullptr;
};

// Adds each of them but the one named ("SpecialOfferManager", "UI_Header", "UI_OpenScreen" or
// "OfflineEarningManager"); the screens go on a canvas of their own.
inline StartupSteps AddStartupSteps(engine::Scene& scene, std::string_view without = {}) {
    StartupSteps steps;
    if (without != "SpecialOfferManager") {
        steps.offers = &scene.CreateObject("SpecialOfferManager").AddComponent<SpecialOfferManager>();
        steps.offers->ballValueRates = steps.offers->generateDurations = steps.offers->gateRates = {1.0f};
        steps.offers->lifeTimes = {30};
        steps.offers->offerDuration = 60;
    }
    if (without != "OfflineEarningManager")
        steps.offline = &scene.CreateObject("OfflineEarningManager").AddComponent<OfflineEarningManager>();
    engine::SceneObject& canvas = engine::UiFactory::Canvas(scene, "StartupCanvas").object();
    steps.screens = UI_Manager::Inst();
    if (!steps.screens) steps.screens = &canvas.AddComponent<UI_Manager>();
    if (without != "UI_Header") steps.header = &BuildHeader(canvas, steps.screens);
    if (without != "UI_OpenScreen") steps.cover = &BuildOpenScreen(canvas, steps.screens);
    return steps;
}
