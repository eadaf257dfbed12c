/*
 * Assembles the main scene's user interface: a registry object, one canvas, and two full-size
 * layers under it, one for the indicators and one for everything else. The builders then fill the
 * layers, and most of them also receive the registry. The order of calls matters twice: it sets
 * what covers what within a layer, and the indicators need objects that the header and footer
 * builders have already made.
 */
#include "ui/BuildScreens.h"

#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiRect.h"
#include "ui/baseupgrade/BuildBaseUpgradeScreen.h"
#include "ui/enhance/BuildEnhanceMenu.h"
#include "ui/hud/BuildFooter.h"
#include "ui/hud/BuildHeader.h"
#include "ui/hud/BuildSaveNotice.h"
#include "ui/hud/UI_Futter.h"
#include "ui/hud/UI_Header.h"
#include "ui/indicators/BuildIndicators.h"
#include "ui/kit/BuildOpenScreen.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/BuildBonusPopup.h"
#include "ui/popups/BuildOfflineEarning.h"
#include "ui/popups/BuildSettingPopup.h"
#include "ui/popups/BuildSpecialOffer.h"
#include "ui/shop/BuildShopScreen.h"

namespace {

// The header's coin and gem counters, the header bar and the footer bar.
IndicatorTargets TargetsOf(const UI_Header& header, const UI_Futter& footer) {
    IndicatorTargets targets;
    // A header without one of these texts leaves that target at its default.
    if (header.tmp_coin) targets.coinCounter = &header.tmp_coin->object();
    if (header.tmp_gem) targets.gemCounter = &header.tmp_gem->object();
    targets.header = header.object().GetComponent<engine::UiRect>();
    targets.footer = footer.object().GetComponent<engine::UiRect>();
    return targets;
}

}  // namespace

void SetUpScreensCanvas(engine::UiCanvas& canvas) { canvas.scaleMode = engine::UiCanvas::ScaleMode::Expand; }

UI_Manager& BuildScreens(engine::Scene& scene, std::vector<TextColorData> coinTextColors) {
    UI_Manager& screens = scene.CreateObject("UI_Manager").AddComponent<UI_Manager>();
    engine::UiCanvas& canvasRect = engine::UiFactory::Canvas(scene, "Canvas");
    SetUpScreensCanvas(canvasRect);
    engine::SceneObject& canvas = canvasRect.object();
    // Later siblings draw over earlier ones.
    engine::SceneObject& indicators = engine::UiFactory::Node(canvas, "IndicatorLayer").object();
    engine::SceneObject& hud = engine::UiFactory::Node(canvas, "Hud").object();
    // Both layers fill the canvas, so children anchored to a layer's corners follow the window's
    // shape.
    for (engine::SceneObject* layer : {&indicators, &hud}) layer->GetComponent<engine::UiRect>()->Stretch();
    UI_Header& header = BuildHeader(hud, &screens);
    UI_Futter& footer = BuildFooter(hud, &screens);
    BuildSaveNotice(hud, &screens);  // under every popup
    // Built after the header and footer because it aims at their objects; it still draws beneath
    // them, since its layer was created before the Hud layer.
    BuildIndicators(indicators, TargetsOf(header, footer), std::move(coinTextColors));
    BuildEnhanceMenu(hud, &screens);  // over the footer
    BuildBaseUpgradeScreen(hud, &screens);
    BuildShopScreen(hud, &screens);
    BuildOfflineEarning(hud, &screens);
    BuildSpecialOffer(hud, &screens);
    BuildBonusPopup(hud, &screens);
    // A new popup belongs between the footer and the opening cover: created earlier it would lie
    // under the bars, created later it would show through start-up.
    BuildSettingPopup(hud, &screens);
    BuildOpenScreen(hud, &screens);   // over everything
    return screens;
}
