// A buy button held down shrinks with its price: on every screen that sells, the price and its plate stay
// on the button's face while it is pressed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DrawnLook.h"
#include "ShopTestScene.h"
#include "ui/ScreenBox.h"

using shoptest::RecordWith;
using shoptest::ShopScene;

namespace {

class HeldBuyButtonTest : public ShopScene {
protected:
    // Presses the middle of the button (the opening animation has ended) and holds it until it has shrunk;
    // then the price and its plate lie inside the face.
    void ExpectPriceStaysOnTheHeldFace(const PriceFace& button) {
        Frames(20);
        engine::UiCanvas::LayoutAll();
        const engine::UiRect& face = *button.face->rectTransform();
        const engine::UiText& price = *button.price;
        const engine::UiRect& plate = *price.object().parent()->FindChild("PricePlate")->GetComponent<engine::UiRect>();
        const ScreenBox before(face);
        ASSERT_TRUE(drawn::Shows(price));
        ASSERT_TRUE(drawn::Inside(*price.rectTransform(), face));

        engine::UiEventSystem::PointerDown(before.At(glm::vec2(0.5f)));
        Frames(15);
        engine::UiCanvas::LayoutAll();
        const ScreenBox held(face);
        EXPECT_NEAR(held.size().x, before.size().x * 0.75f, 0.5f);
        EXPECT_NEAR(held.size().y, before.size().y * 0.75f, 0.5f);
        EXPECT_TRUE(drawn::Inside(*price.rectTransform(), face));
        EXPECT_TRUE(drawn::Inside(plate, face));
        EXPECT_TRUE(drawn::Shows(price));
        engine::UiEventSystem::Reset();
    }
};

TEST_F(HeldBuyButtonTest, APriceStaysOnTheFaceOfAHeldBuyButtonOnEveryScreen) {
    Start(RecordWith(100000, 100));
    {
        SCOPED_TRACE("enhancement row");
        menu->OpenAndSetType(EnhanceMenuType::Generator);
        ExpectPriceStaysOnTheHeldFace(*Row(EnhanceContentsType::BallTime)->button_purchase->object().GetComponent<PriceFace>());
        menu->Close();
    }
    {
        SCOPED_TRACE("base-upgrade row");
        upgrades->Open();
        ExpectPriceStaysOnTheHeldFace(*UpgradeRow(1)->obj_purchaseButton->GetComponent<PriceFace>());
        upgrades->Close();
    }
    {
        SCOPED_TRACE("shop card");
        tabs->Open();
        ExpectPriceStaysOnTheHeldFace(*Card(1)->button_get->object().GetComponent<PriceFace>());
    }
}

}  // namespace
