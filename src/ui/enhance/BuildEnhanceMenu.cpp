/*
 * Assembles the enhancement menu in code: a sheet with a header, a strip of tabs, and a body where
 * the generator rows, the island rows and the locked panel share the same space. Each helper
 * creates its nodes, stores references to them in the component that will fill them, and connects
 * the buttons. Texts and some icons are left empty for those components to set. Listeners hold
 * scene references instead of raw pointers and test them before calling. The finished menu is
 * hidden and, when a registry is given, stored there so that its rows can find it.
 */
#include "ui/enhance/BuildEnhanceMenu.h"

#include <array>
#include <string>

#include "engine/render/ParticleBurst.h"
#include "engine/scene/Scene.h"
#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "engine/uikit/UiToggle.h"
#include "engine/uikit/UiToggleGroup.h"
#include "ui/enhance/UI_EnhanceContents_Island.h"
#include "ui/enhance/UI_EnhanceIslandOpen.h"
#include "ui/enhance/UI_EnhanceMenu_Island.h"
#include "ui/enhance/UI_EnhanceToggleCont.h"
#include "ui/kit/HButton.h"
#include "ui/kit/PriceFace.h"
#include "ui/kit/ShownWithText.h"
#include "ui/kit/UI_Manager.h"
#include "ui/kit/UiPlacement.h"
#include "ui/kit/WalletWatch.h"

namespace {

using engine::SceneObject;
using engine::UiFactory;
using engine::UiIcon;
using engine::UiIcons;
using engine::UiImage;
using engine::UiRect;
using engine::UiText;
using glm::vec2;
using glm::vec4;
using uiplace::TopLeft;
using namespace uiplace::sheet;

// Layout in reference units (1080 x 1920, y up).
constexpr float kSheetWidth = uiplace::kPortraitWidth;
// Heights must add up: the body starts at 272 and four rows take 3 * 162 + 150 = 636, which ends
// at 908 and leaves 32 units below the last row. A fifth row would not fit.
constexpr float kSheetHeight = 940.0f;
constexpr float kHeaderHeight = 110.0f;
constexpr float kTabSize = 128.0f;
// A step of 140 with tabs 128 wide leaves a gap of 12. Seven tabs starting at 36 end at 36 + 6 *
// 140 + 128 = 1004, inside the 1080 of the sheet.
constexpr float kTabStep = 140.0f;
constexpr float kTabsTop = 118.0f;
constexpr float kBodyTop = 272.0f;
// Centred on the sheet, which leaves (1080 - 1010) / 2 = 35 units on each side.
constexpr float kRowWidth = 1010.0f;
constexpr float kRowHeight = 150.0f;
constexpr float kRowStep = 162.0f;
constexpr int kTabCount = 7;

// Pairs a row's type with its first icon. The type also decides in which mode the row shows and
// which parameter it reads.
struct RowLook {
    EnhanceContentsType type;
    UiIcon icon;
};

// The rows of each mode, top to bottom.
constexpr std::array<RowLook, 3> kGeneratorRows{{{EnhanceContentsType::BallTime, UiIcon::BoosterGenerate},
                                                  {EnhanceContentsType::BallValue, UiIcon::Coin},
                                                  {EnhanceContentsType::BallCTR, UiIcon::Star}}};
// The position in the array is the slot in the body, so reordering entries moves rows on the
// screen. This is the longer of the two lists, and the locked panel's height matches its four
// slots.
constexpr std::array<RowLook, 4> kIslandRows{{{EnhanceContentsType::Obejct, UiIcon::Island},
                                              {EnhanceContentsType::Gate, UiIcon::Gate},
                                              {EnhanceContentsType::GateCount, UiIcon::Plus},
                                              {EnhanceContentsType::Spike, UiIcon::Minus}}};

// The arrow shows while the next value it leads to is there (a row at its maximum has none).
void LeadsTo(UiText& arrow, UiText& next) {
    ShownWithText& shown = arrow.object().AddComponent<ShownWithText>();
    shown.graphic = &arrow;
    shown.text = &next;
}

// Builds one row card at its slot and returns its component with the references set; slot 2, for
// instance, lies 2 * 162 = 324 units from the top of the body. The texts that change stay empty
// until Init fills them for a generator or an island.
UI_EnhanceContents_Island& BuildRow(SceneObject& body, const RowLook& look, int slot) {
    // The type number keeps names distinct where a generator row and an island row use the same
    // slot.
    const std::string name = "Row" + std::to_string(static_cast<int>(look.type));
    UiImage& card = Panel(body, name, vec2((kSheetWidth - kRowWidth) * 0.5f, static_cast<float>(slot) * kRowStep),
                          vec2(kRowWidth, kRowHeight), kCard, 28.0f);
    card.borderWidth = 3.0f;
    card.borderColor = kCardBorder;
    SceneObject& o = card.object();
    auto& row = o.AddComponent<UI_EnhanceContents_Island>();
    // Must be set before the first Init, which uses it to decide whether the row shows at all and
    // what it displays.
    row.type = look.type;

    UiImage& iconBack = Panel(o, "IconBack", vec2(18.0f, 17.0f), vec2(116.0f), kTab, 24.0f);
    // The plate is decoration and must not take pointer input.
    iconBack.raycastTarget = false;
    row.icon = &Picture(o, "Icon", vec2(26.0f, 25.0f), 100.0f, UiIcons::Get(look.icon));

    row.tmp_title = &Label(o, "Title", vec2(152.0f, 12.0f), vec2(380.0f, 54.0f), "", 40.0f, kInk);
    Label(o, "Lv", vec2(540.0f, 16.0f), vec2(50.0f, 46.0f), "Lv", 30.0f, kSoftInk, UiText::HAlign::Right);
    row.tmp_level_now = &Label(o, "LevelNow", vec2(594.0f, 12.0f), vec2(70.0f, 54.0f), "", 40.0f, kInk, UiText::HAlign::Right);
    UiText& levelArrow = Label(o, "LevelArrow", vec2(664.0f, 12.0f), vec2(30.0f, 54.0f), ">", 36.0f, kSoftInk, UiText::HAlign::Center);
    row.tmp_level_next = &Label(o, "LevelNext", vec2(694.0f, 12.0f), vec2(64.0f, 54.0f), "", 40.0f, kNext);
    // SetLevelMax empties both next texts, and that alone hides the two arrows; no other code has
    // to switch them.
    LeadsTo(levelArrow, *row.tmp_level_next);

    row.tmp_paramName = &Label(o, "ParamName", vec2(152.0f, 80.0f), vec2(110.0f, 54.0f), "", 32.0f, kSoftInk);
    row.tmp_param_now = &Label(o, "ParamNow", vec2(262.0f, 78.0f), vec2(190.0f, 58.0f), "", 44.0f, kInk, UiText::HAlign::Right);
    UiText& paramArrow = Label(o, "ParamArrow", vec2(456.0f, 78.0f), vec2(34.0f, 58.0f), ">", 40.0f, kSoftInk, UiText::HAlign::Center);
    row.tmp_param_next = &Label(o, "ParamNext", vec2(492.0f, 78.0f), vec2(250.0f, 58.0f), "", 44.0f, kNext);
    LeadsTo(paramArrow, *row.tmp_param_next);

    // The buy button and its shadow in one node, hidden together at the maximum; the cost lies over the
    // button on a plate of its own beside it in a node they share, so the "---" of a row at its maximum
    // stays in sight and a held button shrinks with its cost on its face. The face turns grey while the
    // cost is red.
    const vec2 buySize(226.0f, 114.0f);
    UiRect& buyArea = UiFactory::Node(o, "BuyArea", buySize);
    uiplace::TopLeftCentred(buyArea, vec2(766.0f, 18.0f), buySize);
    SceneObject& area = buyArea.object();
    HButton& buy = ButtonBlock(area, "Buy", vec2(0.0f), buySize, PriceFace::kCoinReady.face);
    buy.pressScaled = &area;
    row.button_purchase = &buy;
    // Dereferenced without a test, so ButtonBlock has to keep creating a child named "Face" that
    // carries an image. Renaming that child there would break this function.
    SceneObject& face = *buy.object().FindChild("Face");
    Picture(face, "UpIcon", vec2(10.0f, 27.0f), 60.0f, UiIcons::Get(UiIcon::Upgrade));
    PricePlate(area, vec2(74.0f, 20.0f), vec2(140.0f, 74.0f), false);
    UiText& cost = Label(area, "Cost", vec2(80.0f, 24.0f), vec2(128.0f, 66.0f), "", 48.0f,
                         UI_EnhanceContents_Island::kColorReady, UiText::HAlign::Center);
    // The label lies over the button, so as a raycast target it would catch presses meant for the
    // button beneath.
    cost.raycastTarget = false;
    row.tmp_requiredCoin = &cost;
    // The grey face depends on the label's colour, so the colour passed here has to be the one
    // CoinCheck and SetLevelMax use for a price that cannot be paid.
    PriceFace::Attach(buy.object(), *face.GetComponent<UiImage>(), cost, UI_EnhanceContents_Island::kColorShort);
    engine::Ref<UI_EnhanceContents_Island> self(&row);
    // The listener is tied to the row's watch and also tests the reference, so it never calls into
    // a destroyed row.
    buy.onClick.AddSceneListener([self] {
        if (self) self->OnClick_Purchase();
    }, row.Watch());

    // Created as a child of the row's own object, so it belongs to the card; EnhanceEffectPlay
    // starts it.
    row.eff_enhance = &body.scene().CreateObject("EnhanceFx", &o).AddComponent<engine::ParticleBurst>();
    return row;
}

// Builds the panel offered in place of the rows, with the island's picture, a title and one large
// button that shows the opening price. It sits at the top of the body and is as tall as four row
// slots, 3 * 162 + 150 = 636 units, so it covers the same area as the island rows.
UI_EnhanceIslandOpen& BuildLockedPanel(SceneObject& body) {
    UiImage& card = Panel(body, "Locked", vec2((kSheetWidth - kRowWidth) * 0.5f, 0.0f),
                          vec2(kRowWidth, 3.0f * kRowStep + kRowHeight), kCard, 32.0f);
    card.borderWidth = 3.0f;
    card.borderColor = kCardBorder;
    SceneObject& o = card.object();
    auto& panel = o.AddComponent<UI_EnhanceIslandOpen>();

    UiImage& back = Panel(o, "IconBack", vec2(395.0f, 40.0f), vec2(220.0f), kTab, 48.0f);
    back.raycastTarget = false;
    // Starts without a sprite, as the title starts without text; both depend on the island being
    // offered.
    panel.image_island = &Picture(o, "Icon", vec2(415.0f, 60.0f), 180.0f, nullptr);
    Picture(o, "Lock", vec2(540.0f, 170.0f), 100.0f, UiIcons::Get(UiIcon::Lock));
    panel.tmp_title = &Label(o, "Title", vec2(40.0f, 290.0f), vec2(930.0f, 80.0f), "", 60.0f, kInk, UiText::HAlign::Center);

    HButton& open = Button(o, "Open", vec2(255.0f, 410.0f), vec2(500.0f, 170.0f), PriceFace::kCoinReady.face);
    panel.button_open = &open;
    SceneObject& b = open.object();
    Picture(b, "Coin", vec2(40.0f, 40.0f), 90.0f, UiIcons::Get(UiIcon::Coin));
    PricePlate(b, vec2(140.0f, 30.0f), vec2(330.0f, 110.0f), false);
    panel.tmp_requiredCoin = &Label(b, "Cost", vec2(156.0f, 36.0f), vec2(298.0f, 98.0f), "", 72.0f,
                                    UI_EnhanceContents_Island::kColorReady, UiText::HAlign::Center);
    // Here the face is the image on the button object itself, unlike the rows, where it is a
    // child. The button must therefore carry an image, as the result is dereferenced untested.
    PriceFace::Attach(b, *b.GetComponent<UiImage>(), *panel.tmp_requiredCoin, UI_EnhanceContents_Island::kColorShort);
    engine::Ref<UI_EnhanceIslandOpen> self(&panel);
    open.onClick.AddSceneListener([self] {
        if (self) self->OnClick_Purchase();
    }, panel.Watch());
    return panel;
}

}  // namespace

UI_EnhanceMenu_Island& BuildEnhanceMenu(SceneObject& canvasRoot, UI_Manager* registry) {
    engine::Scene& scene = canvasRoot.scene();
    // Lives until the function returns, so the whole tree is created, hidden and registered within
    // one build scope.
    engine::Scene::BuildScope build(scene);

    UiRect& root = UiFactory::Node(canvasRoot, "EnhanceMenu");
    root.Stretch();
    SceneObject& menuObject = root.object();
    auto& menu = menuObject.AddComponent<UI_EnhanceMenu_Island>();
    menu.type = UI_PopUpBase::animType::moveIn_y;

    // The sheet over the lower part of the screen and the footer; the play field stays in sight above it,
    // the header's buttons stay clear of it.
    const vec2 sheetSize(kSheetWidth, kSheetHeight);
    SceneObject& fit = uiplace::FitRoom(menuObject, "Fit", 0.0f, uiplace::kHeaderBand, vec2(0.5f, 0.0f), sheetSize, 0.0f);
    UiRect& sheetRect = UiFactory::Node(fit, "Sheet", sheetSize);
    SceneObject& sheet = sheetRect.object();
    menu.CG_target = &sheet.AddComponent<engine::UiGroupAlpha>();
    Back(sheet, vec2(kSheetWidth, kSheetHeight));

    menu.tmp_selectIsland = &Label(sheet, "Name", vec2(44.0f, 24.0f), vec2(800.0f, 80.0f), "", 62.0f, kInk);
    HButton& close = CloseButton(sheet, vec2(950.0f, 14.0f));
    engine::Ref<UI_EnhanceMenu_Island> self(&menu);
    close.onClick.AddSceneListener([self] {
        if (self) self->Close();
    }, menu.Watch());

    // Tabs: at most seven indices, left to right.
    SceneObject& tabs = UiFactory::Node(sheet, "Tabs").object();
    TopLeft(*tabs.GetComponent<UiRect>(), vec2(0.0f, kTabsTop), vec2(kSheetWidth, kTabSize));
    // One group for the strip; each toggle made in the loop joins it.
    auto& group = tabs.AddComponent<engine::UiToggleGroup>();
    for (int i = 0; i < kTabCount; ++i) {
        UiImage& face = Panel(tabs, "Tab" + std::to_string(i + 1), vec2(36.0f + kTabStep * static_cast<float>(i), 0.0f),
                              vec2(kTabSize), kTab, 30.0f);
        SceneObject& t = face.object();
        auto& toggle = t.AddComponent<engine::UiToggle>();
        // The highlight is the toggle's graphic. The lighter inner panel is a child of this frame,
        // set in by 8 units on each side, so it shows and hides together with it.
        UiImage& frame = Panel(t, "On", vec2(0.0f), vec2(kTabSize), kTabOn, 30.0f);
        frame.raycastTarget = false;
        UiImage& inner = Panel(frame.object(), "Inner", vec2(8.0f), vec2(kTabSize - 16.0f), vec4(1.0f, 0.97f, 0.86f, 1.0f), 24.0f);
        inner.raycastTarget = false;
        toggle.graphic = &frame;
        toggle.SetGroup(&group);
        auto& tab = t.AddComponent<UI_EnhanceToggleCont>();
        tab.toggle = &toggle;
        // No sprite yet, because what a tab stands for depends on the mode the menu is opened in.
        tab.image_icon = &Picture(t, "Icon", vec2(10.0f, 6.0f), 90.0f, nullptr);
        // Players see numbers from 1, while the loop counts from 0.
        UiText& number = Label(t, "Number", vec2(76.0f, 80.0f), vec2(46.0f, 44.0f), std::to_string(i + 1), 44.0f,
                               vec4(1.0f), UiText::HAlign::Right);
        number.outlineWidth = 0.35f;
        number.outlineColor = kInk;
        engine::Ref<UI_EnhanceToggleCont> tabRef(&tab);
        // The new value is ignored here, so OnClick runs for whichever value the event carries and
        // has to read the toggle itself if it matters.
        toggle.onValueChanged.AddSceneListener([tabRef](bool) {
            if (tabRef) tabRef->OnClick();
        }, tab.Watch());
        // Appended in loop order, so the position in the list equals the tab's place from the
        // left.
        menu.toggles.emplace_back(&tab);
    }

    // The body: the rows of both modes share the slots, only one mode's rows show at a time.
    SceneObject& body = UiFactory::Node(sheet, "Body").object();
    TopLeft(*body.GetComponent<UiRect>(), vec2(0.0f, kBodyTop), vec2(kSheetWidth, kSheetHeight - kBodyTop));
    // Both loops start again at slot 0, so the two sets overlap until ActivateCheck hides the rows
    // of the other mode. In menu.contents the generator rows take positions 0 to 2 and the island
    // rows 3 to 6.
    for (std::size_t k = 0; k < kGeneratorRows.size(); ++k)
        menu.contents.emplace_back(&BuildRow(body, kGeneratorRows[k], static_cast<int>(k)));
    for (std::size_t k = 0; k < kIslandRows.size(); ++k)
        menu.contents.emplace_back(&BuildRow(body, kIslandRows[k], static_cast<int>(k)));
    menu.content_islandOpen = &BuildLockedPanel(body);
    // It covers the same area as the rows, so it starts hidden.
    menu.content_islandOpen->object().SetActive(false);

    // The gimmick icons of islands 1 to 5.
    for (int i = 0; i < 5; ++i) menu.icon_stageGimmick.push_back(UiIcons::Get(UiIcon::Island));

    // A purchase pays through a forced save, which tells no listener: the other rows learn of it here.
    WalletWatch::Attach(menuObject, [self] {
        if (self) self->ContentsCoinCheck();
    });

    menuObject.SetActive(false);
    // Rows look the menu up through this field when they are pressed and when they need a gimmick
    // icon. Without a registry a row's buy button has no effect until something else sets the
    // field.
    if (registry) registry->mUI_EnhanceMenu_Island = &menu;
    return menu;
}
