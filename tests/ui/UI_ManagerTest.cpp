/*
 * Drives the amount formatters, the one-decimal rounding, the manager's start and the cover's
 * fade. One table feeds both amount formatters, so each row shows where the two agree and where
 * they part. The culture tests change a setting shared by the whole process and put it back
 * afterwards. The scene tests build their objects inside a load or a build scope, since the
 * manager's start has to see fields that are filled in after the component is added.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/format/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "ui/kit/FormatOneDecimal.h"
#include "ui/kit/UI_Manager.h"
#include "ui/kit/UI_OpenScreen.h"

namespace {

// One amount with the results of both formatters. `number` and `unit` belong to Get_CoinToString;
// `unitNumber`, `unitText` and `power` belong to Get_CoinToUnit. They need separate columns
// because they differ from 10^15 up: the text form has "Q" and then "Qa", while the unit form
// stays at "q" and lets its number grow to 1000 and beyond.
struct AmountCase {
    std::int64_t amount;
    const char* number;
    const char* unit;
    float unitNumber;
    const char* unitText;
    // The power of ten divided out of the amount: 12345 gives 12.3 with power 3, and 0 when there
    // is no unit.
    std::int32_t power;
    const char* general;  // the unit number in its general form, as the counters print it
};

// The worked examples of the amount formatters.
const AmountCase kAmounts[] = {
    {0, "0", "", 0.0f, "", 0, "0"},
    {999, "999", "", 999.0f, "", 0, "999"},
    {-5000, "-5000", "", -5000.0f, "", 0, "-5000"},
    {1000, "1.0", "K", 1.0f, "K", 3, "1"},
    {1050, "1.1", "K", 1.1f, "K", 3, "1.1"},
    {12345, "12.3", "K", 12.3f, "K", 3, "12.3"},
    {999949, "999.9", "K", 999.9f, "K", 3, "999.9"},
    {999950, "1000.0", "K", 1000.0f, "K", 3, "1000"},
    {1000000, "1.0", "M", 1.0f, "M", 6, "1"},
    {1234567890, "1.2", "B", 1.2f, "B", 9, "1.2"},
    {999999999999, "1.0", "T", 1.0f, "T", 12, "1"},
    {1000000000000000, "1.0", "Q", 1.0f, "q", 15, "1"},
    {999999999999999999, "1.0", "Qa", 1000.0f, "q", 15, "1000"},
    {std::numeric_limits<std::int64_t>::max(), "9.2", "Qa", 9223.4f, "q", 15, "9223.4"},
};

TEST(UI_ManagerFormat, WorkedExamples) {
    for (const AmountCase& c : kAmounts) {
        SCOPED_TRACE(c.amount);
        const auto [number, unit] = UI_Manager::Get_CoinToString(c.amount);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(unit, c.unit);
        const auto [value, unitText, power] = UI_Manager::Get_CoinToUnit(c.amount);
        // Compared exactly: the value must be the float of the rounded text, so 12345 has to give
        // 12.3f and not 12.345f.
        EXPECT_EQ(value, c.unitNumber);
        EXPECT_EQ(unitText, c.unitText);
        EXPECT_EQ(power, c.power);
        EXPECT_EQ(engine::FormatGeneral(value), c.general);
    }
}

// Switches the decimal separator to a comma for one test. The setting outlives the test, so
// without the destructor's restore every later test in the process would format with a comma.
class CommaCulture : public ::testing::Test {
protected:
    // The initializer reads the old separator before the body overwrites it.
    CommaCulture() : previous_(engine::NumberCulture::DecimalSeparator()) { engine::NumberCulture::SetDecimalSeparator(','); }
    ~CommaCulture() override { engine::NumberCulture::SetDecimalSeparator(previous_); }

private:
    char previous_;
};

// With ',' as the decimal separator the texts carry it, and the unit number reads back unchanged.
TEST_F(CommaCulture, SeparatorInTextsAndRoundTrip) {
    EXPECT_EQ(UI_Manager::Get_CoinToString(12345).first, "12,3");
    EXPECT_EQ(UI_Manager::Get_CoinToString(999950).first, "1000,0");
    EXPECT_EQ(UI_Manager::Get_CoinToString(999).first, "999");
    EXPECT_EQ(std::get<0>(UI_Manager::Get_CoinToUnit(12345)), 12.3f);
    EXPECT_EQ(std::get<0>(UI_Manager::Get_CoinToUnit(999)), 999.0f);
    // 9223372036854775807 divided by 10^15 is 9223.37..., which rounds to 9223.4.
    EXPECT_EQ(std::get<0>(UI_Manager::Get_CoinToUnit(std::numeric_limits<std::int64_t>::max())), 9223.4f);
    EXPECT_EQ(FormatOneDecimal(1.05f), "1,1");
}

// The rounding has two stages: first to 7 significant digits, then to one decimal with halves
// going away from zero. Rounding the raw float in one step would turn 1.05f, stored just below
// 1.05, into "1.0".
TEST(FormatOneDecimal, SevenDigitsThenHalvesAwayFromZero) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1.05f, "1.1"},        // 1.0499999523 is 1.050000 at 7 digits
        {12.345f, "12.3"},
        {99.95f, "100.0"},     // 99.94999695 is 99.95000 at 7 digits: carries into a new digit
        {0.05f, "0.1"},
        {0.04f, "0.0"},
        {0.0f, "0.0"},
        {-1.05f, "-1.1"},
        {9.96f, "10.0"},
        {1234567.8f, "1234568.0"},  // 7 digits leave no decimal to round
        {123456789.0f, "123456800.0"},
        {1000.0f, "1000.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatOneDecimal(c.value), c.text) << c.value;
}

// At creation the manager registers and shows the cover; a second one removes itself but still shows it.
TEST(UI_ManagerLifecycle, RegistersAndShowsTheCover) {
    engine::Runtime runtime;
    UI_OpenScreen* cover = nullptr;
    UI_Manager* first = nullptr;
    runtime.LoadScene([&](engine::Scene& scene) {
        engine::SceneObject& coverObject = scene.CreateObject("Cover");
        // An alpha other than 1 and an inactive object make the later checks prove that the
        // manager really showed the cover.
        coverObject.AddComponent<engine::UiGroupAlpha>().SetAlpha(0.25f);
        cover = &coverObject.AddComponent<UI_OpenScreen>();
        coverObject.SetActive(false);
        first = &scene.CreateObject("UI").AddComponent<UI_Manager>();
        // Assigned after AddComponent has returned, so the manager can use the cover only in a
        // start that runs later, as the load finishes.
        first->mUI_OpenScreen = cover;
    });
    EXPECT_EQ(UI_Manager::Inst(), first);
    EXPECT_TRUE(cover->object().activeSelf());
    EXPECT_EQ(cover->CG->alpha(), 1.0f);

    cover->CG->SetAlpha(0.5f);
    UI_Manager* second = nullptr;
    {
        // The braces end the build scope before the checks, which expect the second manager to
        // have started and removed itself by then.
        engine::Scene::BuildScope scope(runtime.scene());
        second = &runtime.scene().CreateObject("UI2").AddComponent<UI_Manager>();
        second->mUI_OpenScreen = cover;
    }
    EXPECT_FALSE(second->IsAlive());
    EXPECT_EQ(UI_Manager::Inst(), first);
    EXPECT_EQ(cover->CG->alpha(), 1.0f);
}

TEST(UI_OpenScreenFade, FadesOutThenHides) {
    engine::Runtime runtime;
    UI_OpenScreen* cover = nullptr;
    runtime.LoadScene([&](engine::Scene& scene) {
        engine::SceneObject& o = scene.CreateObject("Cover");
        o.AddComponent<engine::UiGroupAlpha>();
        cover = &o.AddComponent<UI_OpenScreen>();
    });
    cover->ScreenON();
    cover->ScreenFeedOut();
    // Half a second must land inside the fade; the further 0.6 s, 1.1 s in all, must carry it past
    // its end.
    runtime.StepSeconds(0.5f, 0.05f);
    EXPECT_GT(cover->CG->alpha(), 0.0f);
    EXPECT_LT(cover->CG->alpha(), 1.0f);
    EXPECT_TRUE(cover->object().activeSelf());
    runtime.StepSeconds(0.6f, 0.05f);
    EXPECT_EQ(cover->CG->alpha(), 0.0f);
    EXPECT_FALSE(cover->object().activeSelf());
}

}  // namespace
