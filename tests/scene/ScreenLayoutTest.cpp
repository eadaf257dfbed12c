// Every screen of the main scene in windows of five shapes, the window set after the scene was built and
// every screen had opened once: the screen fits the window, each of its buttons lies inside the window
// and takes a tap anywhere on it, and no two buttons a tap can reach overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SceneTestKit.h"
#include "engine/render/Screen.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiEventSystem.h"
#include "engine/uikit/UiGraphic.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiSelectable.h"
#include "engine/uikit/UiText.h"
#include "progression/SpecialOfferType.h"
#include "ui/ScreenBox.h"
#include "ui/baseupgrade/UI_BaseUpgradeManager.h"
#include "ui/enhance/UI_EnhanceMenu_Island.h"
#include "ui/enhance/UI_EnhanceToggleCont.h"
#include "ui/hud/UI_Futter.h"
#include "ui/hud/UI_Header.h"
#include "ui/kit/UI_Manager.h"
#include "ui/kit/UI_OpenScreen.h"
#include "ui/kit/UiPlacement.h"
#include "ui/popups/UI_OfflineEarning.h"
#include "ui/popups/UI_PopUp_Bonus.h"
#include "ui/popups/UI_Setting.h"
#include "ui/popups/UI_SpecialOffer.h"
#include "ui/shop/UI_ShopManager_BallDesign.h"
#include "ui/shop/UI_ShopTabManager.h"

namespace {

using engine::SceneObject;
using scenetest::TempStore;

bool Within(const SceneObject& o, const SceneObject& root) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

std::string PathOf(const SceneObject& o) {
    std::string path = o.name();
    for (const SceneObject* p = o.parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// How a tap on a control fares: on every point of it, on none (it lies under something), or on some only.
enum class Reach { Whole, None, Part };

// Taps at the centre and near the corners.
Reach ReachOf(const SceneObject& control) {
    const ScreenBox box(control);
    int hits = 0, tries = 0;
    for (glm::vec2 share : {glm::vec2(0.5f), glm::vec2(0.2f), glm::vec2(0.8f), glm::vec2(0.2f, 0.8f), glm::vec2(0.8f, 0.2f)}) {
        ++tries;
        const engine::UiGraphic* hit = engine::UiEventSystem::Raycast(box.At(share));
        if (hit && Within(hit->object(), control)) ++hits;
    }
    return hits == tries ? Reach::Whole : hits == 0 ? Reach::None : Reach::Part;
}

struct WindowSize {
    int w, h;
};

// A screen: how to open and close it, the popup object it shows (none for the bare field) and the panel
// that must fit the window. A screen that keeps the header usable (the enhancement menu) is not modal.
struct ScreenCase {
    std::string name;
    std::function<void(UI_Manager&)> open;
    std::function<void(UI_Manager&)> close;
    std::function<SceneObject*(UI_Manager&)> root;
    std::function<SceneObject*(UI_Manager&)> panel;
    bool modal = true;
};

SceneObject* PanelOf(UI_PopUpBase* popup) { return popup && popup->CG_target ? &popup->CG_target->object() : nullptr; }

template <typename Popup>
ScreenCase PopupCase(const std::string& name, engine::Ref<Popup> UI_Manager::*slot, std::function<void(Popup&)> open) {
    ScreenCase c;
    c.name = name;
    c.open = [slot, open](UI_Manager& ui) { open(*(ui.*slot)); };
    c.close = [slot](UI_Manager& ui) { (ui.*slot)->Close(); };
    c.root = [slot](UI_Manager& ui) { return &(ui.*slot)->object(); };
    c.panel = [slot](UI_Manager& ui) { return PanelOf((ui.*slot).get()); };
    return c;
}

ScreenCase EnhanceCase(const std::string& name, EnhanceMenuType mode, int tab) {
    ScreenCase c = PopupCase<UI_EnhanceMenu_Island>(name, &UI_Manager::mUI_EnhanceMenu_Island, [mode, tab](UI_EnhanceMenu_Island& menu) {
        menu.OpenAndSetType(mode);
        if (tab > 1) menu.toggles[static_cast<std::size_t>(tab) - 1]->toggle->SetIsOn(true);
    });
    c.modal = false;
    return c;
}

std::vector<ScreenCase> Screens() {
    std::vector<ScreenCase> s;
    s.push_back({"field", [](UI_Manager&) {}, [](UI_Manager&) {}, [](UI_Manager&) { return nullptr; },
                 [](UI_Manager&) { return nullptr; }, false});
    s.push_back(EnhanceCase("enhance-generator", EnhanceMenuType::Generator, 1));
    s.push_back(EnhanceCase("enhance-island", EnhanceMenuType::Island, 1));
    s.push_back(EnhanceCase("enhance-locked", EnhanceMenuType::Generator, 2));
    s.push_back(PopupCase<UI_BaseUpgradeManager>("base-upgrade", &UI_Manager::mUI_BaseUpgradeManager,
                                                 [](UI_BaseUpgradeManager& p) { p.Open(); }));
    ScreenCase shop = PopupCase<UI_ShopTabManager>("shop", &UI_Manager::mUI_ShopTabManager, [](UI_ShopTabManager& p) { p.Open(); });
    shop.close = [](UI_Manager& ui) {
        ui.mUI_ShopManager_BallDesign->Close();
        ui.mUI_ShopTabManager->Close();
    };
    s.push_back(shop);
    s.push_back(PopupCase<UI_PopUp_Bonus>("bonus-coin", &UI_Manager::mUI_PopUp_Bonus,
                                          [](UI_PopUp_Bonus& p) { p.UIActivate_GetCoin("3.2K"); }));
    s.push_back(PopupCase<UI_PopUp_Bonus>("bonus-gem", &UI_Manager::mUI_PopUp_Bonus,
                                          [](UI_PopUp_Bonus& p) { p.UIActivate_GetGem("5"); }));
    s.push_back(PopupCase<UI_PopUp_Bonus>("bonus-buff", &UI_Manager::mUI_PopUp_Bonus,
                                          [](UI_PopUp_Bonus& p) { p.UIActivate_BuffGateRate(2, 60); }));
    s.push_back(PopupCase<UI_OfflineEarning>("offline", &UI_Manager::mUI_OfflineEarning,
                                             [](UI_OfflineEarning& p) { p.Initialize("12.5K", "3 h 40 min", 0.4f); }));
    s.push_back(PopupCase<UI_SpecialOffer>("offer-generator", &UI_Manager::mUI_SpecialOffer, [](UI_SpecialOffer& p) {
        p.Init(SpecialOfferType::Generator, 2500, 0.5f, 0.0f, 120);
    }));
    s.push_back(PopupCase<UI_SpecialOffer>("offer-gate", &UI_Manager::mUI_SpecialOffer, [](UI_SpecialOffer& p) {
        p.Init(SpecialOfferType::Gate, 0, 0.0f, 3.0f, 120);
    }));
    s.push_back(PopupCase<UI_Setting>("settings", &UI_Manager::mUI_Setting, [](UI_Setting& p) { p.Open(); }));
    ScreenCase cover;
    cover.name = "opening-cover";
    cover.open = [](UI_Manager& ui) { ui.mUI_OpenScreen->ScreenON(); };
    cover.close = [](UI_Manager& ui) { ui.mUI_OpenScreen->object().SetActive(false); };
    cover.root = [](UI_Manager& ui) { return &ui.mUI_OpenScreen->object(); };
    cover.panel = [](UI_Manager&) { return nullptr; };
    s.push_back(cover);
    return s;
}

// What takes a tap at the middle of a control.
std::string What(const SceneObject& control) {
    const engine::UiGraphic* hit = engine::UiEventSystem::Raycast(ScreenBox(control).At(glm::vec2(0.5f)));
    return hit ? "the middle goes to " + PathOf(hit->object()) : "the middle takes no tap";
}

class ScreenLayoutTest : public ::testing::TestWithParam<WindowSize> {
protected:
    ScreenLayoutTest() {
        engine::Screen::SetSize(540, 960);
        engine::UiEventSystem::Reset();
        engine::Random::Seed(5);
        rt.SetWaitForWorkers(true);
        rt.LoadScene(scene::BuildMainScene);
        rt.StepSeconds(3.0f);  // start-up is done and the opening cover gone
        ui = UI_Manager::Inst();
        // Every screen opens once at the size the scene was built at; what it keeps from then (rest
        // positions of the opening animations) must hold in a window of another size.
        for (const ScreenCase& s : Screens()) {
            Open(s);
            s.close(*ui);
        }
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        rt.Step(1.0f / 45.0f);
    }
    ~ScreenLayoutTest() override { engine::Screen::SetSize(540, 960); }

    void Open(const ScreenCase& s) {
        s.open(*ui);
        rt.StepSeconds(0.4f);  // the opening animation has ended
        engine::UiCanvas::LayoutAll();  // as the drawing of a frame does
    }

    // Controls a tap can reach: interactable, on an active object.
    std::vector<SceneObject*> Controls() {
        std::vector<SceneObject*> out;
        for (engine::UiSelectable* c : rt.scene().FindComponents<engine::UiSelectable>(true))
            if (c->interactable() && c->object().activeInHierarchy()) out.push_back(&c->object());
        return out;
    }

    float CanvasScale() { return ui->mUI_Header->object().GetComponentInParent<engine::UiCanvas>()->scaleFactor(); }

    TempStore store;
    engine::Runtime rt;
    UI_Manager* ui = nullptr;
};

TEST_P(ScreenLayoutTest, EveryScreenFitsAndItsButtonsAreWholeOnScreenTappableAndApart) {
    const glm::vec2 window(static_cast<float>(GetParam().w), static_cast<float>(GetParam().h));
    const float scale = CanvasScale();
    // As large as a button that is 44 px on a 540 x 960 screen.
    const float minSide = 88.0f * scale;
    constexpr float kSlack = 0.5f;  // pixels
    SceneObject& header = ui->mUI_Header->object();
    SceneObject& footer = *ui->mUI_Futter->object().parent();

    for (const ScreenCase& s : Screens()) {
        SCOPED_TRACE(s.name);
        Open(s);
        SceneObject* root = s.root(*ui);
        if (root) {
            ASSERT_TRUE(root->activeInHierarchy());
        }

        // The panel lies inside the window; a modal one in the room between the header and the footer,
        // the enhancement menu below the header.
        if (SceneObject* panel = s.panel(*ui)) {
            const ScreenBox box(*panel);
            const float top = window.y - uiplace::kHeaderBand * scale;
            const float bottom = s.modal ? uiplace::kFooterBand * scale : 0.0f;
            EXPECT_GE(box.min.x, -kSlack);
            EXPECT_LE(box.max.x, window.x + kSlack);
            EXPECT_GE(box.min.y, bottom - kSlack);
            EXPECT_LE(box.max.y, top + kSlack);
        }
        // The opening cover's texts are whole on screen.
        if (s.name == "opening-cover")
            for (engine::UiText* t : root->GetComponentsInChildren<engine::UiText>()) {
                const ScreenBox box(t->object());
                EXPECT_TRUE(box.min.x >= -kSlack && box.max.x <= window.x + kSlack && box.min.y >= -kSlack &&
                            box.max.y <= window.y + kSlack)
                    << t->text();
            }

        std::vector<SceneObject*> reachable;
        for (SceneObject* c : Controls()) {
            SCOPED_TRACE(PathOf(*c));
            const bool mine = root && Within(*c, *root);
            const bool headers = Within(*c, header);
            const Reach reach = ReachOf(*c);
            if (mine || (!root) || (!s.modal && headers)) {
                // The screen's own buttons, and the header's beside a screen that leaves it usable.
                EXPECT_EQ(reach, Reach::Whole) << What(*c);
            } else if (s.modal) {
                // Under a modal screen nothing else takes a tap.
                EXPECT_EQ(reach, Reach::None);
            } else {
                // Beside the enhancement menu the footer's controls are either under it or clear of it.
                EXPECT_TRUE(Within(*c, footer));
                EXPECT_NE(reach, Reach::Part);
            }
            if (reach == Reach::None) continue;
            reachable.push_back(c);
            const ScreenBox box(*c);
            EXPECT_GE(box.min.x, -kSlack);
            EXPECT_GE(box.min.y, -kSlack);
            EXPECT_LE(box.max.x, window.x + kSlack);
            EXPECT_LE(box.max.y, window.y + kSlack);
            EXPECT_GE(box.size().x, minSide);
            EXPECT_GE(box.size().y, minSide);
        }
        if (s.name != "opening-cover") {
            EXPECT_FALSE(reachable.empty());
        }
        for (std::size_t i = 0; i < reachable.size(); ++i)
            for (std::size_t j = i + 1; j < reachable.size(); ++j)
                EXPECT_FALSE(ScreenBox(*reachable[i]).Overlaps(ScreenBox(*reachable[j])))
                    << PathOf(*reachable[i]) << " and " << PathOf(*reachable[j]);
        s.close(*ui);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayoutTest,
                         ::testing::Values(WindowSize{360, 640}, WindowSize{540, 960}, WindowSize{1080, 2400},
                                           WindowSize{1280, 720}, WindowSize{2048, 1536}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
