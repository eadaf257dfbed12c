/*
 * Builds the base-upgrade popup: a dimmed backdrop, a sheet with title and close button, and five
 * upgrade rows. Each row is a card whose texts, stars, buy button and MAX plate are stored in its
 * UI_BaseUpgradeUnit; the texts start empty, apart from fixed captions. The database is used here
 * only to decide how many stars a row gets. Clicks and wallet changes go back to the row or the
 * screen through checked references, and the finished popup is left inactive.
 */
#include "ui/baseupgrade/BuildBaseUpgradeScreen.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "masterdata/DataBase.h"
#include "ui/baseupgrade/UI_BaseUpgradeManager.h"
#include "ui/baseupgrade/UI_BaseUpgradeUnit.h"
#include "ui/kit/HButton.h"
#include "ui/kit/PriceFace.h"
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
constexpr float kSheetWidth = 1000.0f;
constexpr float kRowsTop = 150.0f;
constexpr float kRowWidth = 940.0f;
constexpr float kRowHeight = 232.0f;
// Row height plus a gap of 16.
constexpr float kRowStep = 248.0f;
// Also sizes kRowIcons: raising it without adding a picture still compiles and gives the new row
// the enum's zero value.
constexpr int kRowCount = 5;
// 150 + 5 x 248 + 20 = 1410.
constexpr float kSheetHeight = kRowsTop + kRowStep * kRowCount + 20.0f;
constexpr float kStarSize = 42.0f;
constexpr float kStarStep = 48.0f;
constexpr int kDefaultStars = 5;
// Nine stars end at x 166 + 8 x 48 + 42 = 592, clear of the buy button, which starts at 700.
constexpr int kMostStars = 9;

const vec4 kStarOn{1.0f, 0.78f, 0.16f, 1.0f};

// The picture of each upgrade, by index - 1.
constexpr std::array<UiIcon, kRowCount> kRowIcons{UiIcon::BoosterGenerate, UiIcon::Coin, UiIcon::Star,
                                                  UiIcon::BoosterSize, UiIcon::Gem};

// The levels an upgrade can be bought to: its table rows above level 0.
int StarsOf(const DataBase* db, int index) {
    if (!db) return kDefaultStars;
    int rows = 0;
    for (const UpgradeParam& p : db->mSO_BaseUpgrade->upgradeParams)
        if (p.index == index && p.level > 0) ++rows;
    // An upgrade with levels 0 to 5 gets 5 stars and one with 12 paid levels gets 9; an index
    // without paid rows gets the default 5 instead of an empty line.
    return rows > 0 ? std::min(rows, kMostStars) : kDefaultStars;
}

// `slot` counts from 0 and must stay below kRowCount, as it picks the picture; object names and
// upgrade indices count from 1.
UI_BaseUpgradeUnit& BuildRow(SceneObject& rows, int slot, int stars) {
    UiImage& card = Panel(rows, "Row" + std::to_string(slot + 1), vec2(0.0f, static_cast<float>(slot) * kRowStep),
                          vec2(kRowWidth, kRowHeight), kCard, 28.0f);
    card.borderWidth = 3.0f;
    card.borderColor = kCardBorder;
    SceneObject& o = card.object();
    auto& row = o.AddComponent<UI_BaseUpgradeUnit>();

    // Only decoration, so it takes no pointer input.
    Panel(o, "IconBack", vec2(20.0f, 20.0f), vec2(124.0f), kTab, 26.0f).raycastTarget = false;
    Picture(o, "Icon", vec2(30.0f, 30.0f), 104.0f, UiIcons::Get(kRowIcons[static_cast<std::size_t>(slot)]));

    row.tmp_title = &Label(o, "Title", vec2(166.0f, 14.0f), vec2(520.0f, 56.0f), "", 42.0f, kInk);
    // Up to two lines, so that a long description keeps a readable size.
    row.tmp_description = &Label(o, "Description", vec2(166.0f, 66.0f), vec2(524.0f, 50.0f), "", 26.0f, kSoftInk);
    row.tmp_description->wrap = true;
    row.tmp_param_now = &Label(o, "ParamNow", vec2(166.0f, 118.0f), vec2(160.0f, 56.0f), "", 44.0f, kInk);
    Label(o, "ParamArrow", vec2(320.0f, 118.0f), vec2(40.0f, 56.0f), ">", 40.0f, kSoftInk, UiText::HAlign::Center);
    row.tmp_param_aft = &Label(o, "ParamAft", vec2(364.0f, 118.0f), vec2(180.0f, 56.0f), "", 44.0f, kNext);

    // A hollow grey star per level, the gold one over it lit up to the level reached.
    for (int i = 0; i < stars; ++i) {
        const vec2 at(166.0f + kStarStep * static_cast<float>(i), 178.0f);
        Picture(o, "StarSlot" + std::to_string(i + 1), at, kStarSize, UiIcons::Get(UiIcon::StarSlot));
        UiImage& star = Picture(o, "Star" + std::to_string(i + 1), at, kStarSize, UiIcons::Get(UiIcon::Star));
        star.SetColor(kStarOn);
        // Only the gold stars are stored, in level order: entry 0 stands for level 1. The grey
        // slots stay visible behind them.
        row.image_star.emplace_back(&star);
    }

    // The buy button and its shadow in one node, shown or hidden together.
    const vec2 buttonAt(700.0f, 50.0f);
    const vec2 buttonSize(218.0f, 132.0f);
    HButton& buy = ButtonBlock(o, "Purchase", buttonAt, buttonSize, PriceFace::kGemReady.face);
    // The result is dereferenced unchecked, so ButtonBlock has to provide a child named "Face";
    // the gem, the plate and the price all hang on it.
    SceneObject& face = *buy.object().FindChild("Face");
    Picture(face, "GemIcon", vec2(10.0f, 36.0f), 60.0f, UiIcons::Get(UiIcon::Gem));
    // White or red, the price reads on a dark plate; the face turns grey while it is red.
    PricePlate(face, vec2(74.0f, 26.0f), vec2(132.0f, 80.0f), true);
    UiText& price = Label(face, "Price", vec2(82.0f, 30.0f), vec2(116.0f, 72.0f), "", 52.0f,
                          UI_BaseUpgradeUnit::kColorReady, UiText::HAlign::Center);
    row.tmp_requiredGem = &price;
    // The face tells an unaffordable price by its text colour, so the row must colour the price
    // with exactly kColorShort for the grey look to appear.
    PriceFace::Attach(buy.object(), *face.GetComponent<UiImage>(), price, UI_BaseUpgradeUnit::kColorShort, PriceFace::kGemReady);
    row.obj_purchaseButton = &buy.object();
    // The listener holds a checked reference, not the bare row, so a click arriving after the row
    // is gone does nothing.
    engine::Ref<UI_BaseUpgradeUnit> self(&row);
    buy.onClick.AddSceneListener([self] {
        if (self) self->ClickCallBack_UpgradeCall();
    }, row.Watch());

    // Takes the same place and size as the buy button, so the row can swap one for the other
    // without moving anything. It starts hidden.
    UiImage& max = Panel(o, "LevelMax", buttonAt, buttonSize, kTabOn, 26.0f);
    max.raycastTarget = false;
    UiText& maxText = Label(max.object(), "Text", vec2(0.0f, 24.0f), vec2(buttonSize.x, 84.0f), "MAX", 60.0f, vec4(1.0f),
                            UiText::HAlign::Center);
    maxText.outlineWidth = 0.3f;
    maxText.outlineColor = kInk;
    row.obj_levelMax = &max.object();
    max.object().SetActive(false);
    return row;
}

}  // namespace

UI_BaseUpgradeManager& BuildBaseUpgradeScreen(SceneObject& canvasRoot, UI_Manager* registry) {
    engine::Scene& scene = canvasRoot.scene();
    engine::Scene::BuildScope build(scene);
    // May be null; the rows then get the default number of stars.
    const DataBase* db = scene.FindComponent<DataBase>(true);

    UiRect& root = UiFactory::Node(canvasRoot, "BaseUpgrade");
    root.Stretch();
    SceneObject& popupObject = root.object();
    auto& screen = popupObject.AddComponent<UI_BaseUpgradeManager>();
    screen.type = UI_PopUpBase::animType::scaleIn;
    Dim(popupObject);

    const vec2 sheetSize(kSheetWidth, kSheetHeight);
    UiRect& sheetRect = UiFactory::Node(BetweenBands(popupObject, sheetSize), "Sheet", sheetSize);
    SceneObject& sheet = sheetRect.object();
    // The group alpha sits on the sheet, so a fade through it leaves the backdrop alone.
    screen.CG_target = &sheet.AddComponent<engine::UiGroupAlpha>();
    Back(sheet, vec2(kSheetWidth, kSheetHeight - 40.0f));

    Picture(sheet, "TitleIcon", vec2(36.0f, 28.0f), 84.0f, UiIcons::Get(UiIcon::Upgrade));
    Label(sheet, "Title", vec2(136.0f, 30.0f), vec2(700.0f, 80.0f), "Base Upgrade", 62.0f, kInk);
    HButton& close = CloseButton(sheet, vec2(870.0f, 20.0f));
    engine::Ref<UI_BaseUpgradeManager> self(&screen);
    close.onClick.AddSceneListener([self] {
        if (self) self->Close();
    }, screen.Watch());

    SceneObject& rows = UiFactory::Node(sheet, "Rows").object();
    // Centres the rows: (1000 - 940) / 2 leaves 30 on each side.
    TopLeft(*rows.GetComponent<UiRect>(), vec2((kSheetWidth - kRowWidth) * 0.5f, kRowsTop),
            vec2(kRowWidth, kRowStep * kRowCount));
    // Rows become children in slot order, and slot k shows the stars of upgrade k + 1.
    for (int k = 0; k < kRowCount; ++k) BuildRow(rows, k, StarsOf(db, k + 1));
    screen.trans_upgradeUnit = &rows;
    // Gives the wallet watch the screen's price check, so the prices can be judged again without
    // the popup being reopened.
    WalletWatch::Attach(popupObject, [self] {
        if (self) self->PriceCheck();
    });

    // Done last, when all parts and listeners are in place; the popup stays hidden until something
    // activates it.
    popupObject.SetActive(false);
    // The registry is optional: without one the screen is still built, and the caller reaches it
    // through the returned reference.
    if (registry) registry->mUI_BaseUpgradeManager = &screen;
    return screen;
}
