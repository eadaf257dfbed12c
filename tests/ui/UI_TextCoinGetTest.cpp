/*
 * Follows two kinds of rising coin text through their lives: the pooled one, which drifts up,
 * fades and goes back, and the list kept by its own manager, which places texts at given
 * positions. The first fixture drives a single indicator without a pool, the second a manager that
 * fills its list by its first frame. Both check that a finished text is hidden, and the pooled one
 * must also be reset for its next use.
 */
#include <gtest/gtest.h>

#include <set>

#include "UiSceneFixture.h"
#include "engine/log/Log.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "ui/indicators/UI_GetCoin.h"
#include "ui/indicators/UI_GetCoinManager.h"
#include "ui/indicators/UI_TextCoinGet.h"

namespace {

using engine::SceneObject;

class CoinTextTest : public UiSceneFixture {
protected:
    CoinTextTest() {
        Build([&](SceneObject& root) {
            // The holder carries the component and the child text does the moving, so Y() reads
            // the child's local position.
            engine::UiRect& holder = engine::UiFactory::Node(root, "CoinText", glm::vec2(300.0f, 80.0f));
            text = &engine::UiFactory::Text(holder.object(), "Text", glm::vec2(300.0f, 80.0f), "", 60.0f);
            coin = &holder.object().AddComponent<UI_TextCoinGet>();
            coin->tmp_getCoin = text;
        });
    }
    float Y() const { return text->transform().localPosition().y; }

    engine::UiText* text = nullptr;
    UI_TextCoinGet* coin = nullptr;
};

TEST_F(CoinTextTest, RisesStaysOpaqueThenFadesAndReturns) {
    coin->SetText("12.3K", glm::vec4(1.0f, 0.8f, 0.0f, 1.0f));
    EXPECT_EQ(text->text(), "<size=75%>$</size>12.3K");
    EXPECT_EQ(text->color(), glm::vec4(1.0f, 0.8f, 0.0f, 1.0f));
    const glm::vec3 start = text->transform().localPosition();
    EXPECT_LE(std::abs(start.x), 20.0f);
    EXPECT_LE(std::abs(start.y), 20.0f);
    // The times bracket the phases: opaque at 0.3 s and 0.59 s, half faded at 0.67 s, gone at 0.77
    // s.
    Step(0.3f);
    EXPECT_GT(Y(), start.y);
    EXPECT_EQ(text->alpha(), 1.0f);
    Step(0.29f);  // 0.59 s
    EXPECT_EQ(text->alpha(), 1.0f);
    Step(0.08f);  // 0.67 s: fading
    EXPECT_GT(text->alpha(), 0.0f);
    EXPECT_LT(text->alpha(), 1.0f);
    EXPECT_TRUE(coin->object().activeSelf());
    Step(0.1f);  // 0.77 s: gone back to the pool, reset
    EXPECT_FALSE(coin->object().activeSelf());
    EXPECT_EQ(text->transform().localPosition(), glm::vec3(0.0f));
    // Alpha and position are put back on return; otherwise the next use would begin transparent
    // and off its place.
    EXPECT_EQ(text->alpha(), 1.0f);
}

// Each use starts at a newly drawn spot, in y as well as x, and rises from there.
TEST_F(CoinTextTest, EachReuseStartsOpaqueAtANewSpotNearTheCentre) {
    std::set<float> xs, ys;
    for (int use = 0; use < 5; ++use) {
        SCOPED_TRACE(use);
        coin->SetText("1", glm::vec4(1.0f));
        const glm::vec3 drawn = text->transform().localPosition();
        Step(0.0f);
        const glm::vec3 p = text->transform().localPosition();
        // A frame of zero length must leave the text on the spot SetText drew, so the rise starts
        // there and not at the centre.
        EXPECT_EQ(p, drawn);
        EXPECT_LE(std::abs(p.x), 20.0f);
        EXPECT_LE(std::abs(p.y), 20.0f);
        EXPECT_EQ(text->alpha(), 1.0f);
        xs.insert(p.x);
        ys.insert(p.y);
        Step(0.3f);
        EXPECT_GT(Y(), p.y);
        EXPECT_LT(Y(), 50.0f);
        // 0.3 s and 0.5 s make 0.8 s, long enough for the text to hide before the next use.
        Step(0.1f, 5);
        EXPECT_FALSE(coin->object().activeSelf());
    }
    // Five uses must give five different values on each axis, so a start that redraws only x would
    // fail.
    EXPECT_EQ(xs.size(), 5u);
    EXPECT_EQ(ys.size(), 5u);
}

class GetCoinManagerTest : public UiSceneFixture {
protected:
    GetCoinManagerTest() {
        Build([&](SceneObject& root) {
            engine::UiRect& layer = engine::UiFactory::Node(root, "Layer");
            manager = &runtime.scene().CreateObject("GetCoin").AddComponent<UI_GetCoinManager>();
            manager->trans_parent = &layer.object();
            manager->pf_coinUI = [](SceneObject& r) {
                r.AddComponent<engine::UiRect>();
                UI_GetCoin& c = r.AddComponent<UI_GetCoin>();
                c.tmp_getCoin = &r.AddComponent<engine::UiText>();
            };
            // Two colours, picked by an index that counts from 1: index 1 is red, and 0 and 3 fall
            // outside.
            manager->textColors = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}};
        });
        Step(1.0f / 45.0f);
    }
    UI_GetCoinManager* manager = nullptr;
};

TEST_F(GetCoinManagerTest, PlacesColouredTextsThatRiseAndHide) {
    ASSERT_EQ(manager->list_getCoin.size(), 30u);
    for (const auto& c : manager->list_getCoin) EXPECT_FALSE(c->object().activeSelf());
    manager->Activate_GetCoinUI(1, glm::vec3(10.0f, 20.0f, 0.0f), 12345);
    UI_GetCoin* first = manager->list_getCoin[0].get();
    EXPECT_TRUE(first->object().activeSelf());
    EXPECT_EQ(first->tmp_getCoin->text(), "<size=50%>$</size>12.3K");
    EXPECT_EQ(first->tmp_getCoin->color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    Step(0.1f, 4);
    EXPECT_GT(first->transform().localPosition().y, 20.0f);
    Step(0.1f, 4);
    EXPECT_FALSE(first->object().activeSelf());
    // The text ends half a unit above its start at 20, and keeps that position once hidden.
    EXPECT_NEAR(first->transform().localPosition().y, 20.5f, 1e-4f);

    engine::LogCapture log;
    for (int bad : {0, 3}) {
        manager->Activate_GetCoinUI(bad, glm::vec3(0.0f), 5);
        // Entry 0 is free again, so a valid call would have shown it. A bad index shows nothing
        // and logs one error instead.
        EXPECT_FALSE(manager->list_getCoin[0]->object().activeSelf());
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
