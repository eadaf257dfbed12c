/*
 * Builds the shop as two nested popups: the tab popup owns the dimmed field, the sheet and its
 * header, and the ball-design shop lies inside that sheet with the grid of cards. The number of
 * designs in the database fixes the card count once, at build time, and the sheet's height follows
 * from it. Cards are made empty, with references to their parts stored in a UI_ContentsUnit for
 * filling later. Clicks go through Refs to the unit, the shop or the tab popup, and both popups
 * start switched off.
 */
#include "ui/shop/BuildShopScreen.h"

#include <algorithm>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "masterdata/DataBase.h"
#include "ui/kit/HButton.h"
#include "ui/kit/PriceFace.h"
#include "ui/kit/UI_Manager.h"
#include "ui/kit/UiPlacement.h"
#include "ui/kit/WalletWatch.h"
#include "ui/shop/UI_ContentsUnit.h"
#include "ui/shop/UI_ShopManager_BallDesign.h"
#include "ui/shop/UI_ShopTabManager.h"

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

// Layout in reference units (1080 x 1920, y up): two columns of design cards.
constexpr float kSheetWidth = 1000.0f;
constexpr float kGridTop = 256.0f;
constexpr float kCardWidth = 452.0f;
constexpr float kCardHeight = 286.0f;
// Card size plus the gap: 452 + 20 across and 286 + 16 down. Changing a card's size means changing
// its step as well.
constexpr float kCardStepX = 472.0f;
constexpr float kCardStepY = 302.0f;
constexpr int kColumns = 2;
constexpr int kDefaultCards = 8;
// Ten cards make five rows and a sheet 256 + 5 * 302 + 24 = 1790 high, which fits the 1920 of the
// layout; a sixth row would need 2092.
constexpr int kMostCards = 10;
// A card: the picture with the name beside it, and the button across the card's width under them, so a
// price of ten digits stands at the type size of one of three.
constexpr float kPicture = 130.0f;
constexpr float kCardPad = 16.0f;
// The button ends at 172 + 102 = 274, leaving 12 units to the card's lower edge.
constexpr float kButtonTop = 172.0f;
constexpr float kButtonHeight = 102.0f;
constexpr float kPriceSize = 46.0f;

const vec4 kMark{0.20f, 0.72f, 0.36f, 1.0f};

float SheetHeight(int cards) {
    // Rounds up, so an odd last card gets a row of its own: 7 cards give (7 + 1) / 2 = 4 rows and
    // a height of 1488, the same as 8 cards.
    const int rows = (cards + kColumns - 1) / kColumns;
    return kGridTop + kCardStepY * static_cast<float>(rows) + 24.0f;
}

UI_ContentsUnit& BuildCard(SceneObject& grid, int slot) {
    // Fills row by row from the left: slot 5 is column 1 of row 2, at (472, 604) within the grid.
    const vec2 at(kCardStepX * static_cast<float>(slot % kColumns), kCardStepY * static_cast<float>(slot / kColumns));
    UiImage& card = Panel(grid, "Design" + std::to_string(slot), at, vec2(kCardWidth, kCardHeight), kCard, 28.0f);
    card.borderWidth = 3.0f;
    card.borderColor = kCardBorder;
    SceneObject& o = card.object();
    auto& row = o.AddComponent<UI_ContentsUnit>();

    Panel(o, "PictureBack", vec2(kCardPad, 14.0f), vec2(kPicture + 16.0f), kTab, 30.0f).raycastTarget = false;
    row.image_icon = &Picture(o, "Picture", vec2(kCardPad + 8.0f, 22.0f), kPicture, nullptr);
    // The mark of the design in use: a green disc with a tick over the picture's corner.
    UiImage& mark = Panel(o, "SelectMark", vec2(kCardPad + kPicture - 40.0f, 4.0f), vec2(64.0f), kMark, 32.0f);
    mark.shape = engine::UiShape::Ellipse;
    mark.borderWidth = 4.0f;
    mark.borderColor = vec4(1.0f);
    mark.raycastTarget = false;
    Picture(mark.object(), "Tick", vec2(8.0f), 48.0f, UiIcons::Get(UiIcon::Check));
    // The unit gets the whole mark, so switching this object takes the disc and the tick together.
    row.obj_selectMark = &mark.object();

    const float nameLeft = kCardPad + kPicture + 36.0f;
    // The name gets what is left beside the picture: it starts at 182 and is 452 - 182 - 16 = 254
    // wide.
    row.tmp_name = &Label(o, "Name", vec2(nameLeft, 52.0f), vec2(kCardWidth - nameLeft - kCardPad, 72.0f), "", 42.0f, kInk);

    const vec2 buttonAt(kCardPad, kButtonTop);
    const vec2 buttonSize(kCardWidth - 2.0f * kCardPad, kButtonHeight);
    HButton& get = ButtonBlock(o, "Get", buttonAt, buttonSize, PriceFace::kCoinReady.face);
    // The code counts on ButtonBlock giving the button a child named "Face" that carries a
    // UiImage. The coin, the gem, the plate and the price all hang from it, and PriceFace takes
    // its image below.
    SceneObject& getFace = *get.object().FindChild("Face");
    // The coin and the gem take the same place, and the unit holds each as its own object so that
    // it can show one without the other. With a size of 56 at 23 from the top, they are centred in
    // the 102-high face.
    row.obj_coin = &Picture(getFace, "Coin", vec2(18.0f, 23.0f), 56.0f, UiIcons::Get(UiIcon::Coin)).object();
    row.obj_gem = &Picture(getFace, "Gem", vec2(18.0f, 23.0f), 56.0f, UiIcons::Get(UiIcon::Gem)).object();
    // White or red, the price reads on a dark plate; the face turns grey while it is red.
    const vec2 plateAt(86.0f, 14.0f);
    // The button is 420 wide, so the plate is 420 - 86 - 14 = 320 by 74. It starts 12 units after
    // the coin's right edge at 74, and the price inside it keeps 12 units free on each side.
    const vec2 plateSize(buttonSize.x - plateAt.x - 14.0f, buttonSize.y - 28.0f);
    PricePlate(getFace, plateAt, plateSize, true);
    UiText& price = Label(getFace, "Price", plateAt + vec2(12.0f, 5.0f), plateSize - vec2(24.0f, 10.0f), "", kPriceSize,
                          UI_ContentsUnit::kColorReady, UiText::HAlign::Center);
    row.tmp_requiredNum = &price;
    PriceFace::Attach(get.object(), *getFace.GetComponent<UiImage>(), price, UI_ContentsUnit::kColorShort);
    row.button_get = &get;

    // Lies exactly over the Get button, so only one of the two should be active; this one starts
    // hidden.
    HButton& set = ButtonBlock(o, "Set", buttonAt, buttonSize, kPaleButton);
    Label(*set.object().FindChild("Face"), "Text", vec2(0.0f, 17.0f), vec2(buttonSize.x, 68.0f), "Select", 44.0f, kInk,
          UiText::HAlign::Center);
    row.button_set = &set;
    set.object().SetActive(false);

    engine::Ref<UI_ContentsUnit> self(&row);
    get.onClick.AddSceneListener([self] {
        if (self) self->OnClickCallBack_Get();
    }, row.Watch());
    set.onClick.AddSceneListener([self] {
        if (self) self->OnClickCallBack_Set();
    }, row.Watch());
    return row;
}

}  // namespace

UI_ShopTabManager& BuildShopScreen(SceneObject& canvasRoot, UI_Manager* registry) {
    engine::Scene& scene = canvasRoot.scene();
    engine::Scene::BuildScope build(scene);
    const DataBase* db = scene.FindComponent<DataBase>(true);
    // Three designs give 3 cards and fourteen give 10. Without a database, or with an empty list,
    // 8 cards are built. Designs added after this point don't add cards or change the sheet.
    const int cards = db && !db->mSO_DesignShopData->ShopDatas_Ball.empty()
                          ? std::min(static_cast<int>(db->mSO_DesignShopData->ShopDatas_Ball.size()), kMostCards)
                          : kDefaultCards;
    const float sheetHeight = SheetHeight(cards);

    // The tab popup: the sheet, its title, back button and the one tab.
    UiRect& root = UiFactory::Node(canvasRoot, "Shop");
    root.Stretch();
    SceneObject& tabsObject = root.object();
    auto& tabs = tabsObject.AddComponent<UI_ShopTabManager>();
    tabs.type = UI_PopUpBase::animType::scaleIn;
    Dim(tabsObject);
    const vec2 sheetSize(kSheetWidth, sheetHeight);
    UiRect& sheetRect = UiFactory::Node(BetweenBands(tabsObject, sheetSize), "Sheet", sheetSize);
    SceneObject& sheet = sheetRect.object();
    // This group alpha covers the sheet with the ball shop in it, while the shop's own one below
    // covers only its page, so each popup has its own target.
    tabs.CG_target = &sheet.AddComponent<engine::UiGroupAlpha>();
    Back(sheet, vec2(kSheetWidth, sheetHeight - 40.0f));

    engine::Ref<UI_ShopTabManager> tabsRef(&tabs);
    HButton& back = Button(sheet, "Back", vec2(30.0f, 20.0f), vec2(100.0f), kPaleButton);
    Label(back.object(), "Arrow", vec2(0.0f, 10.0f), vec2(100.0f, 80.0f), "<", 70.0f, kInk, UiText::HAlign::Center);
    back.onClick.AddSceneListener([tabsRef] {
        if (tabsRef) tabsRef->OnClickCallBack_Back();
    }, tabs.Watch());
    Picture(sheet, "TitleIcon", vec2(150.0f, 28.0f), 84.0f, UiIcons::Get(UiIcon::Shop));
    Label(sheet, "Title", vec2(246.0f, 30.0f), vec2(560.0f, 80.0f), "Shop", 62.0f, kInk);

    UiImage& tab = Panel(sheet, "Tab_BallDesign", vec2(30.0f, 134.0f), vec2(300.0f, 100.0f), kTabOn, 30.0f);
    // Inset by 6 on each side (300 - 12 = 288 and 100 - 12 = 88), which leaves the tab's colour
    // visible as a rim. It doesn't take the pointer, so a press reaches the tab that carries the
    // button.
    Panel(tab.object(), "Inner", vec2(6.0f), vec2(288.0f, 88.0f), vec4(1.0f, 0.97f, 0.86f, 1.0f), 25.0f).raycastTarget = false;
    Picture(tab.object(), "Icon", vec2(16.0f, 12.0f), 76.0f, UiIcons::Get(UiIcon::Ball));
    Label(tab.object(), "Text", vec2(100.0f, 18.0f), vec2(184.0f, 64.0f), "Balls", 46.0f, kInk);
    HButton& tabButton = tab.object().AddComponent<HButton>();
    tabButton.onClick.AddSceneListener([tabsRef] {
        if (tabsRef) tabsRef->OnClickCallBack_BallDesign();
    }, tabs.Watch());

    // The ball-design shop inside the tab popup: its close button and the grid of cards.
    UiRect& shopRect = UiFactory::Node(sheet, "BallDesign", vec2(kSheetWidth, sheetHeight));
    // The shop and its page both fill the sheet from its corner, so positions on the page are the
    // same as positions on the sheet; the close button at (870, 20) lands in the header.
    TopLeft(shopRect, vec2(0.0f), vec2(kSheetWidth, sheetHeight));
    SceneObject& shopObject = shopRect.object();
    auto& shop = shopObject.AddComponent<UI_ShopManager_BallDesign>();
    shop.type = UI_PopUpBase::animType::moveIn_y;
    UiRect& pageRect = UiFactory::Node(shopObject, "Page", vec2(kSheetWidth, sheetHeight));
    TopLeft(pageRect, vec2(0.0f), vec2(kSheetWidth, sheetHeight));
    SceneObject& page = pageRect.object();
    shop.CG_target = &page.AddComponent<engine::UiGroupAlpha>();

    HButton& close = CloseButton(page, vec2(870.0f, 20.0f));
    engine::Ref<UI_ShopManager_BallDesign> shopRef(&shop);
    close.onClick.AddSceneListener([shopRef] {
        if (shopRef) shopRef->OnClickCallBack_CloseButton();
    }, shop.Watch());

    SceneObject& grid = UiFactory::Node(page, "Designs").object();
    // The two columns span 472 + 452 = 924 units, which leaves (1000 - 924) / 2 = 38 on each side.
    TopLeft(*grid.GetComponent<UiRect>(), vec2((kSheetWidth - kCardStepX - kCardWidth) * 0.5f, kGridTop),
            vec2(kCardStepX + kCardWidth, sheetHeight - kGridTop));
    for (int k = 0; k < cards; ++k) BuildCard(grid, k);
    // The units returned by BuildCard aren't kept, so this node is the shop's one link to its
    // cards.
    shop.trans_contentsUnit = &grid;
    // The callback holds a Ref, so a call that comes after the shop is gone checks nothing.
    WalletWatch::Attach(shopObject, [shopRef] {
        if (shopRef) shopRef->PriceCheck();
    });

    // Each popup is switched off on its own, so activating the tab popup doesn't by itself show
    // the ball shop inside it.
    shopObject.SetActive(false);
    tabsObject.SetActive(false);
    if (registry) {
        registry->mUI_ShopTabManager = &tabs;
        registry->mUI_ShopManager_BallDesign = &shop;
    }
    return tabs;
}
