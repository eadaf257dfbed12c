// The header's base-upgrade and shop buttons in the real main scene, tapped as a player taps: the screen
// opens, a purchase goes through its buttons, and the saved record and the play field change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "SceneTestKit.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiEventSystem.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "field/BallMaterialLibrary.h"
#include "masterdata/DataBase.h"
#include "progression/BaseUpgradeManager.h"
#include "ui/baseupgrade/UI_BaseUpgradeManager.h"
#include "ui/baseupgrade/UI_BaseUpgradeUnit.h"
#include "ui/hud/UI_Header.h"
#include "ui/kit/UI_Manager.h"
#include "ui/shop/UI_ShopManager_BallDesign.h"
#include "ui/shop/UI_ContentsUnit.h"
#include "ui/shop/UI_ShopTabManager.h"

namespace {

using scenetest::BallLedger;
using scenetest::Play;
using scenetest::TempStore;

class ShopSceneTest : public ::testing::Test {
protected:
    ShopSceneTest() {
        engine::Screen::SetSize(1080, 1920);
        engine::UiEventSystem::Reset();
        engine::Random::Seed(7);
    }

    void Start(std::int64_t coin, std::int32_t gem) {
        SaveData d = scenetest::Record(1, 1, {});
        d.coin = coin;
        d.gem = gem;
        store.Put(d);
        rt.SetWaitForWorkers(true);
        rt.LoadScene(scene::BuildMainScene);
        Play(rt, ledger, 3.0f);  // the opening cover is gone
        ui = UI_Manager::Inst();
        ASSERT_NE(ui, nullptr);
    }
    // A tap on the middle of an object of the screens, found by its path of names from `from`.
    void Tap(engine::SceneObject& from, std::initializer_list<const char*> path) {
        engine::SceneObject* o = &from;
        for (const char* name : path) {
            o = o->FindChild(name);
            ASSERT_NE(o, nullptr) << name;
        }
        ASSERT_TRUE(o->activeInHierarchy()) << o->name();
        engine::UiCanvas::LayoutAll();
        const auto corners = o->GetComponent<engine::UiRect>()->WorldCorners();
        engine::UiEventSystem::Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
        Play(rt, ledger, 0.5f);
    }
    SaveData Stored() {
        engine::StoreWriter::WaitUntilIdle();
        const auto text = engine::DeviceStore::Get()->Read("key_playerSaveData").Value();
        EXPECT_TRUE(text.has_value());
        return SaveDataJson::FromText(text.value_or("")).value_or(SaveData{});
    }

    TempStore store;
    engine::Runtime rt;
    BallLedger ledger;
    UI_Manager* ui = nullptr;
};

TEST_F(ShopSceneTest, TheHeaderOpensTheBaseUpgradeScreenAndAPurchaseSpeedsTheGame) {
    Start(0, 45);
    engine::SceneObject& header = ui->mUI_Header->object();
    Tap(header, {"BaseUpgradeButton"});
    UI_BaseUpgradeManager* screen = ui->mUI_BaseUpgradeManager.get();
    ASSERT_TRUE(screen->object().activeSelf());
    // Row 1, game speed: 30 gems for 110 %.
    Tap(screen->object(), {"Row1", "Purchase"});
    EXPECT_EQ(screen->currentState(), UI_BaseUpgradeManager::State::Idling);
    EXPECT_EQ(GameWatcher::Inst()->gem(), 15);
    const SaveData saved = Stored();
    EXPECT_EQ(saved.gem, 15);
    bool found = false;
    for (const S_BaseUpgrade& u : saved.levelData_baseUpgrade)
        if (u.index == 1) {
            found = true;
            EXPECT_EQ(u.level, 1);
        }
    EXPECT_TRUE(found);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.1f);
    Tap(screen->object(), {"Sheet", "Close"});
    EXPECT_FALSE(screen->object().activeSelf());
}

TEST_F(ShopSceneTest, TheHeaderOpensTheShopWhereADesignIsBoughtAndSelected) {
    Start(60000, 0);
    Tap(ui->mUI_Header->object(), {"ShopButton"});
    UI_ShopTabManager* tabs = ui->mUI_ShopTabManager.get();
    UI_ShopManager_BallDesign* shop = ui->mUI_ShopManager_BallDesign.get();
    ASSERT_TRUE(tabs->object().activeSelf());
    ASSERT_TRUE(shop->object().activeSelf());

    // Design 1 costs 50 000 coins; bought, it is owned but not yet worn.
    Tap(shop->object(), {"Design1", "Get"});
    EXPECT_FALSE(shop->isSaving);
    EXPECT_LT(GameWatcher::Inst()->coin(), 60000 - 50000 + 5000);  // less half a second of income
    SaveData saved = Stored();
    bool owned = false;
    for (const S_BallDesign& d : saved.itemData_ball) owned |= d.index == 1 && d.isGet;
    EXPECT_TRUE(owned);
    EXPECT_EQ(BallGeneratorManager::Inst()->selectBallMaterialIndex(), 0);

    Tap(shop->object(), {"Design1", "Set"});
    EXPECT_EQ(Stored().ballDesignIndex, 1);
    BallGeneratorManager* generators = BallGeneratorManager::Inst();
    EXPECT_EQ(generators->selectBallMaterialIndex(), 1);
    const SO_MaterialData& materials = *DataBase::Inst()->mSO_MaterialData;
    for (const auto& g : generators->list_ballGenerators) {
        if (!g || g->index_generator > 7) continue;
        const auto worn = BallMaterialLibrary::Get(materials.GetMaterial_Ball(1, g->index_generator - 1));
        EXPECT_EQ(g->ballMaterial, worn) << g->index_generator;
        for (const auto& ball : g->list_ballCont)
            if (ball) {
                EXPECT_EQ(ball->mesh->material(), worn);
            }
    }
    Tap(shop->object(), {"Close"});
    EXPECT_FALSE(tabs->object().activeSelf());
}

// The shipped catalogue's prices run from three digits ("400" gems) to ten ("2000000000" coins): in a window
// of each shape every price stands at one type size, none shrunk to fit its plate.
TEST_F(ShopSceneTest, EveryPriceOfTheCatalogueStandsAtOneTypeSize) {
    Start(0, 0);
    UI_ShopManager_BallDesign* shop = ui->mUI_ShopManager_BallDesign.get();
    for (const auto& [w, h] : {std::pair{360, 640}, std::pair{1280, 720}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        ui->mUI_ShopTabManager->Open();
        Play(rt, ledger, 0.5f);
        engine::UiCanvas::LayoutAll();
        // The height of a price's line on screen, in pixels, by its text.
        std::map<std::string, float> pixels;
        for (const auto& unit : shop->list_purchaseUnits) {
            if (!unit || unit->isAlreadyGet) continue;
            engine::UiText& price = *unit->tmp_requiredNum;
            const glm::vec2 box = price.rectTransform()->size();
            const glm::vec2 natural = price.preferredSize();
            const float fit = std::min({1.0f, box.x / natural.x, box.y / natural.y});
            EXPECT_EQ(fit, 1.0f) << price.text();
            const auto corners = price.rectTransform()->WorldCorners();
            const float pixelsPerUnit = std::abs(corners[2].y - corners[0].y) / box.y;
            pixels[price.text()] = price.fontSize * fit * pixelsPerUnit;
        }
        ASSERT_TRUE(pixels.count("2000000000") && pixels.count("400"));
        for (const auto& [text, px] : pixels) EXPECT_NEAR(px, pixels["400"], 0.01f) << text;
        ui->mUI_ShopTabManager->OnClickCallBack_Back();
    }
}

// The ink of a text's lines on screen (from the tops of capitals to the bottoms of descenders), one box a
// line, lowest line first.
std::vector<engine::UiArea> LineInk(engine::UiText& text) {
    const engine::UiArea area = text.rectTransform()->rect();
    const glm::mat4 world = text.object().transform().LocalToWorld();
    std::map<float, engine::UiArea> lines;
    for (const engine::UiText::Glyph& g : text.Layout(area)) {
        // The scalable glyph's quad reaches past its ink by the field's reach.
        const float pad = engine::Font::kReach * g.lineHeight;
        const glm::vec2 lo = glm::vec2(world * glm::vec4(g.min + pad, 0.0f, 1.0f));
        const glm::vec2 hi = glm::vec2(world * glm::vec4(g.max - pad, 0.0f, 1.0f));
        auto [it, added] = lines.try_emplace(g.pen.y, engine::UiArea{lo, hi});
        it->second.min = glm::min(it->second.min, lo);
        it->second.max = glm::max(it->second.max, hi);
    }
    std::vector<engine::UiArea> out;
    for (const auto& [y, box] : lines) out.push_back(box);
    return out;
}

TEST_F(ShopSceneTest, BaseUpgradeDescriptionsReadAt540x960) {
    engine::Screen::SetSize(540, 960);
    Start(0, 0);
    UI_BaseUpgradeManager* screen = ui->mUI_BaseUpgradeManager.get();
    screen->Open();
    Play(rt, ledger, 0.5f);  // the opening animation has ended
    engine::UiCanvas::LayoutAll();
    ASSERT_EQ(screen->list_upgradeUnits.size(), 5u);
    for (const auto& row : screen->list_upgradeUnits) {
        engine::UiText& description = *row->tmp_description;
        SCOPED_TRACE(description.text());
        ASSERT_FALSE(description.text().empty());
        const std::vector<engine::UiArea> lines = LineInk(description);
        ASSERT_FALSE(lines.empty());
        // From the tops of the tallest letters to the bottoms of the descenders, on the line that has both.
        float tallest = 0.0f;
        for (const engine::UiArea& line : lines) tallest = std::max(tallest, line.height());
        EXPECT_GE(tallest, 9.0f) << "pixels high";
        for (const engine::UiArea& line : lines)
            for (engine::UiText* other : {row->tmp_title.get(), row->tmp_param_now.get(), row->tmp_param_aft.get()})
                for (const engine::UiArea& theirs : LineInk(*other)) EXPECT_FALSE(line.Overlaps(theirs)) << other->text();
    }
}

}  // namespace
