#pragma once
// The base-upgrade screen and the ball-design shop on the enhancement menu's small play field, with known
// base-upgrade rows and designs. A plain child (no row) sits among the rows of each screen, and the shop has
// one card more than the catalogue.
#include <gtest/gtest.h>

#include <string>

#include "EnhanceTestScene.h"
#include "field/BallMaterialLibrary.h"
#include "ui/baseupgrade/BuildBaseUpgradeScreen.h"
#include "ui/baseupgrade/UI_BaseUpgradeManager.h"
#include "ui/baseupgrade/UI_BaseUpgradeUnit.h"
#include "ui/shop/BuildShopScreen.h"
#include "ui/shop/UI_ContentsUnit.h"
#include "ui/shop/UI_ShopManager_BallDesign.h"
#include "ui/shop/UI_ShopTabManager.h"

namespace shoptest {

// Upgrade 1 (game speed): 100 % > 150 % for 10 gems, 150 % > 200 % for 20, 200 % the last level.
// Upgrade 2 (coin rate): 100 % > 125 % for 5, then 125 % > 105 % for 7 with no row for level 2, and a row
// at the largest level that still names a next one.
// Upgrade 3 (special coins): levels 0-5, 100 % + 10 % a level, 3 gems each, level 5 the last.
// Upgrades 4 and 5 are not in the table.
inline void FillUpgrades(SO_BaseUpgrade& t) {
    t.baseUpgradeDatas = {{1, "Game speed", "Faster"}, {2, "Coin rate", "More coins"}, {3, "Special", "More special"}};
    t.upgradeParams = {{1, 0, 1.0f, 1.5f, 10}, {1, 1, 1.5f, 2.0f, 20}, {1, 2, 2.0f, -1.0f, 0},
                       {2, 0, 1.0f, 1.25f, 5}, {2, 1, 1.25f, 1.05f, 7}, {2, 2147483647, 9.0f, 10.0f, 1}};
    for (int L = 0; L <= 5; ++L) {
        const float v = 1.0f + 0.1f * static_cast<float>(L);
        t.upgradeParams.push_back({3, L, v, L == 5 ? -1.0f : v + 0.1f, 3});
    }
}

// Design 0 free, 1 for 1000 coins, 2 for 30 gems, 3 for 50 gems; design 4 is taken out after the build.
inline void FillDesigns(SO_DesignShopData& t) {
    t.ShopDatas_Ball = {{0, "Classic", {200}, RequiredCoinType::Coin, 0},
                        {1, "Red", {201}, RequiredCoinType::Coin, 1000},
                        {2, "Blue", {202}, RequiredCoinType::Gem, 30},
                        {3, "Gold", {203}, RequiredCoinType::Gem, 50},
                        {4, "Extra", {204}, RequiredCoinType::Gem, 70}};
}

// Moves the children after the first `keep` to the end again, behind a new plain child.
inline void PutSpacerAfter(engine::SceneObject& parent, std::size_t keep) {
    engine::Scene& scene = parent.scene();
    const std::vector<engine::SceneObject*> children = parent.children();
    const std::vector<engine::SceneObject*> later(children.begin() + static_cast<std::ptrdiff_t>(keep), children.end());
    scene.CreateObject("Spacer", &parent);
    engine::SceneObject& aside = scene.CreateObject("Aside");
    for (engine::SceneObject* o : later) o->SetParent(&aside, false);
    for (engine::SceneObject* o : later) o->SetParent(&parent, false);
}

// A record with coins, gems, saved base-upgrade levels and owned designs.
inline std::string RecordWith(std::int64_t coin, std::int32_t gem, std::vector<S_BaseUpgrade> upgrades = {},
                              std::vector<S_BallDesign> designs = {}, int selected = 0) {
    SaveData d;
    d.coin = coin;
    d.gem = gem;
    d.lastSaveDate = "-8584975396854775808";
    d.levelData_baseUpgrade.assign(upgrades.begin(), upgrades.end());
    d.itemData_ball.assign(designs.begin(), designs.end());
    d.ballDesignIndex = selected;
    return SaveDataJson::ToText(d);
}

class ShopScene : public enhancetest::EnhanceScene {
public:
    ShopScene() {
        buildMore = [this](engine::Scene&, engine::SceneObject& canvas) {
            FillUpgrades(*db->mSO_BaseUpgrade);
            FillDesigns(*db->mSO_DesignShopData);
            // A material of its own for every design and generator.
            for (int d = 0; d < SO_MaterialData::kDesignCount; ++d)
                for (int g = 1; g <= 3; ++g)
                    (*db->mSO_MaterialData->Design(d))[static_cast<std::size_t>(g - 1)] =
                        MaterialRef{900 + 10 * d + g, glm::vec4(0.1f * static_cast<float>(d), 0.5f, 0.5f, 1.0f)};
            upgrades = &BuildBaseUpgradeScreen(canvas, ui);
            tabs = &BuildShopScreen(canvas, ui);
            shop = ui->mUI_ShopManager_BallDesign.get();
            PutSpacerAfter(*upgrades->trans_upgradeUnit, 2);
            PutSpacerAfter(*shop->trans_contentsUnit, 1);
            db->mSO_DesignShopData->ShopDatas_Ball.pop_back();
        };
    }
    // The physics stage leaves the frame loop before the frame loop goes.
    ~ShopScene() override { physics.reset(); }

    // The rows in child order, spacer skipped.
    UI_BaseUpgradeUnit* UpgradeRow(int n) {
        int k = 0;
        for (engine::SceneObject* c : upgrades->trans_upgradeUnit->children())
            if (auto* row = c->GetComponent<UI_BaseUpgradeUnit>(); row && ++k == n) return row;
        return nullptr;
    }
    UI_ContentsUnit* Card(int design) {
        int k = 0;
        for (engine::SceneObject* c : shop->trans_contentsUnit->children())
            if (auto* row = c->GetComponent<UI_ContentsUnit>(); row && k++ == design) return row;
        return nullptr;
    }
    static std::string Text(const engine::Ref<engine::UiText>& t) { return t ? t->text() : "<none>"; }
    static bool Shown(const engine::SceneObject* o) { return o && o->activeSelf(); }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return Shown(o.get()); }
    template <typename T>
    static bool Shown(const engine::Ref<T>& c) { return c && c->object().activeSelf(); }
    static int StarsLit(const UI_BaseUpgradeUnit& row) {
        int n = 0;
        for (const auto& s : row.image_star) n += s && s->enabled() ? 1 : 0;
        return n;
    }
    // Frames until the screen is idle again (at most `limit`).
    void UntilScreenIdle(int limit = 200) {
        for (int i = 0; i < limit && upgrades->currentState() != UI_BaseUpgradeManager::State::Idling; ++i) Frame();
        ASSERT_EQ(upgrades->currentState(), UI_BaseUpgradeManager::State::Idling);
    }
    void UntilShopSaved(int limit = 200) {
        for (int i = 0; i < limit && shop->isSaving; ++i) Frame();
        ASSERT_FALSE(shop->isSaving);
    }
    // The material the balls of generator `g` wear.
    engine::MaterialPtr BallMaterial(int g) { return generatorObjects[static_cast<std::size_t>(g - 1)]->ballMaterial; }
    engine::MaterialPtr DesignMaterial(int design, int g) {
        return BallMaterialLibrary::Get(db->mSO_MaterialData->GetMaterial_Ball(design, g - 1));
    }

    UI_BaseUpgradeManager* upgrades = nullptr;
    UI_ShopTabManager* tabs = nullptr;
    UI_ShopManager_BallDesign* shop = nullptr;
};

}  // namespace shoptest
