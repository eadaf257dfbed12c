/*
 * Checks the lookups of the fixed catalogues (ball materials, shop designs, sounds, icons) and the
 * rule that one DataBase at a time is the instance. The catalogue tests fill a table by hand, call
 * a lookup, then compare the result and the log lines it left. Depending on the catalogue, a miss
 * ends in a fallback with an error line, an empty result, or a MasterDataError. The last test
 * needs a running scene, because the instance follows scene loads and reloads.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "masterdata/DataBase.h"
#include "masterdata/MasterDataError.h"
#include "masterdata/SO_DesignShopData.h"
#include "masterdata/SO_MaterialData.h"
#include "masterdata/SO_SoundData.h"
#include "masterdata/SO_Texture.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

MaterialRef Mat(int id) { return MaterialRef{id, {0.1f, 0.2f, 0.3f, 1.0f}}; }

// The id tells where an entry sits, design * 10 + position, so a returned id shows which array it
// came from: design 1, position 3 gives 13. Positions end at 4, so no array entry can have the
// special ball's id 99.
SO_MaterialData FiveGenerators() {
    SO_MaterialData m;
    for (int design = 0; design < SO_MaterialData::kDesignCount; ++design)
        for (int position = 0; position < 5; ++position) m.Design(design)->push_back(Mat(design * 10 + position));
    m.SPballMaterial = Mat(99);
    return m;
}

}  // namespace

TEST(MaterialCatalogue, SpecialPositionsEmptyEntriesAndUnknownDesigns) {
    SO_MaterialData m = FiveGenerators();
    (*m.Design(2))[4] = MaterialRef{};
    struct Case {
        int design, position, id;
        const char* logged;  // error line, or nullptr
    };
    // Positions 50 and 60 give the special ball whatever the design, even an unknown one, and log
    // nothing. An empty entry or an unknown design takes the same position from design 0 and logs
    // an error: design 2, position 4 was emptied above, so id 4 comes back instead of 24.
    const Case cases[] = {
        {3, 60, 99, nullptr},
        {9, 50, 99, nullptr},
        {-1, 50, 99, nullptr},
        {1, 3, 13, nullptr},
        {2, 4, 4, "call material data is NONE.... --- mainType:2 / generator:4"},
        {8, 0, 0, "call material data is NONE.... --- mainType:8 / generator:0"},
        {-3, 1, 1, "call material data is NONE.... --- mainType:-3 / generator:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.design << "/" << c.position);
        // A new capture for each case, so the count of one line below covers this lookup alone.
        LogCapture logs;
        EXPECT_EQ(m.GetMaterial_Ball(c.design, c.position).id, c.id);
        if (c.logged) {
            ASSERT_EQ(logs.Lines().size(), 1u);
            EXPECT_EQ(logs.Lines()[0].level, LogLevel::Error);
            EXPECT_EQ(logs.Lines()[0].text, c.logged);
        } else {
            EXPECT_TRUE(logs.Lines().empty());
        }
    }
}

TEST(MaterialCatalogue, PositionOutsideTheArrayIsADataError) {
    SO_MaterialData m = FiveGenerators();
    EXPECT_THROW(m.GetMaterial_Ball(0, 5), MasterDataError);
    EXPECT_THROW(m.GetMaterial_Ball(1, -1), MasterDataError);
    // Design 0 still holds position 0, so the throw shows that a missing position does not fall
    // back the way an empty entry does.
    m.materialDatas_4.clear();
    EXPECT_THROW(m.GetMaterial_Ball(4, 0), MasterDataError);
    // An unknown design falls back to design 0, whose array must then hold the position.
    EXPECT_THROW(m.GetMaterial_Ball(8, 7), MasterDataError);
}

TEST(DesignCatalogue, MatchesOnIndexAndLogsAMissingDesignAsAnError) {
    SO_DesignShopData shop;
    // Index 3 stands at position 1, so only a search by the index field finds it.
    shop.ShopDatas_Ball = {{0, "Plain", {}, RequiredCoinType::Coin, 0}, {3, "Star", {}, RequiredCoinType::Gem, 80}};
    EXPECT_EQ(shop.GetShopData_Ball(3)->designName, "Star");
    LogCapture logs;
    EXPECT_FALSE(shop.GetShopData_Ball(1).has_value());
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(logs.Lines()[0].text, "DesignShopData(Ball) is NONE.... --index:1");
}

TEST(SoundCatalogue, LookupsAreSilentAndTheRandomDrawIncludesBothBounds) {
    SO_SoundData s;
    for (int i = 1; i <= 4; ++i) s.SoundData_SE.push_back({i, "e", ClipRef{i}, 1.0f});
    s.SoundData_BGM.push_back({0, "music", ClipRef{100}, 0.5f});
    LogCapture logs;
    EXPECT_EQ(s.Get_SoundData_BGM(0)->Volume, 0.5f);
    EXPECT_FALSE(s.Get_SoundData_BGM(1).has_value());
    EXPECT_FALSE(s.Get_SoundData_SE(10).has_value());
    EXPECT_TRUE(logs.Lines().empty());

    // The seed makes the draws repeat from run to run. With three possible values, 200 even draws
    // miss a given bound with a chance of (2/3)^200, so a bound that never shows up means the
    // range is wrong.
    engine::Random::Seed(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(s.Get_SoundData_SE_Random(3, 3)->index, 3);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 200; ++i) {
        const int got = s.Get_SoundData_SE_Random(2, 4)->index;
        EXPECT_GE(got, 2);
        EXPECT_LE(got, 4);
        sawLow |= got == 2;
        sawHigh |= got == 4;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

TEST(IconCatalogue, BothKeysMustMatch) {
    SO_Texture t;
    // A row lists its keys in the opposite order to the call: GetIcon_Gate(2, 0) finds the row
    // that begins 0, 2. The first row shares the 2 but not the 0, so matching on one key would
    // return image 5.
    t.iconDatas_gate = {{1, 2, ImageRef{5}}, {0, 2, ImageRef{6}}};
    EXPECT_EQ(t.GetIcon_Gate(2, 0).id, 6);
    LogCapture logs;
    EXPECT_TRUE(t.GetIcon_Ball(2, 0).Empty());
    EXPECT_TRUE(t.GetIcon_Gate(3, 1).Empty());
    ASSERT_EQ(logs.Lines().size(), 2u);
    EXPECT_EQ(logs.Lines()[0].text, "IconBall is none.. / index2");
    EXPECT_EQ(logs.Lines()[1].level, LogLevel::Info);
}

TEST(DataBase, TagsAndTheSingleInstance) {
    EXPECT_EQ(DataBase::TAG_ballPass, "BallPass");
    EXPECT_EQ(DataBase::TAG_ballDelete, "BallDelete");

    engine::Runtime rt;
    DataBase* built = nullptr;
    DataBase* second = nullptr;
    // The function captures by reference and runs again on the reload, so built and second then
    // point to the components of the new scene.
    rt.LoadScene([&](engine::Scene& s) {
        built = &s.CreateObject("master").AddComponent<DataBase>();
        second = &s.CreateObject("copy").AddComponent<DataBase>();
    });
    // The component added first keeps the place; the later one gives way and leaves Inst()
    // unchanged.
    EXPECT_EQ(DataBase::Inst(), built);
    EXPECT_FALSE(second->IsAlive());
    EXPECT_NE(rt.scene().Find("copy"), nullptr);  // only the component goes

    rt.RequestReload();
    rt.Step(1.0f / 45.0f);
    ASSERT_NE(DataBase::Inst(), nullptr);
    EXPECT_EQ(DataBase::Inst(), built);  // the reloaded scene's instance
    EXPECT_EQ(rt.scene().FindComponent<DataBase>(), DataBase::Inst());
}
