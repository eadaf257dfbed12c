/*
 * Runs the header: it animates the two counters, opens screens from the buttons and connects
 * BoosterManager to the booster widgets. Pushed balances go through CountTo, which tweens the text
 * from the last amount given to the new one. Booster calls go through hooks that find the current
 * header in the registry each time, and buttons find their screens there too.
 */
#include "ui/hud/UI_Header.h"

#include <memory>
#include <string>
#include <tuple>

#include "engine/format/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "progression/BoosterManager.h"
#include "ui/baseupgrade/UI_BaseUpgradeManager.h"
#include "ui/hud/UI_BoosterCont.h"
#include "ui/kit/FormatOneDecimal.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/UI_Setting.h"
#include "ui/shop/UI_ShopTabManager.h"

namespace {

using Unit = std::tuple<float, std::string, std::int32_t>;

// One count of a counter, kept alive by its tween.
struct CounterCount {
    float count = 0.0f;
    engine::Ref<engine::UiText> text;
    Unit modFrom;
    Unit modTo;
};

void CountTo(engine::Component& owner, const engine::Ref<engine::UiText>& text, std::int64_t from, std::int64_t to,
             float wait) {
    // The tween's callbacks share this one state, so it lives until the last of them is released.
    // Each call makes its own, so overlapping counts do not disturb each other's numbers.
    auto c = std::make_shared<CounterCount>();
    c->text = text;
    c->modFrom = UI_Manager::Get_CoinToUnit(from);
    c->modTo = UI_Manager::Get_CoinToUnit(to);
    c->count = std::get<0>(c->modFrom);
    engine::Tweens::To<float>([c] { return c->count; }, [c](float v) { c->count = v; }, std::get<0>(c->modTo), 0.5f)
        .SetDelay(wait)
        .SetLink(owner.object().Watch())
        .OnUpdate([c] {
            // While counting, the old amount's unit stays.
            if (engine::UiText* t = c->text.get()) t->SetText(FormatOneDecimal(c->count) + std::get<1>(c->modFrom));
        })
        .OnComplete([c] {
            // The final text is written from the target itself and not from the tweened float, and
            // this is where the new amount's unit appears.
            if (engine::UiText* t = c->text.get())
                t->SetText(engine::FormatGeneral(std::get<0>(c->modTo)) + std::get<1>(c->modTo));
        });
}

// A widget of the registry's header.
UI_BoosterCont* HeaderWidget(engine::Ref<UI_BoosterCont> UI_Header::*widget) {
    UI_Manager* registry = UI_Manager::Inst();
    UI_Header* header = registry ? registry->mUI_Header.get() : nullptr;
    return header ? (header->*widget).get() : nullptr;
}

// The hooks capture only which field to use, not a widget, so they hold no pointer that could
// outlive a header. A call that finds no header or widget is dropped.
void Drive(BoosterWidget& hook, engine::Ref<UI_BoosterCont> UI_Header::*widget) {
    hook.Initialize = [widget](bool _isBoosterON) {
        if (UI_BoosterCont* w = HeaderWidget(widget)) w->Initialize(_isBoosterON);
    };
    hook.SliderRateMod = [widget](float _rate) {
        if (UI_BoosterCont* w = HeaderWidget(widget)) w->SliderRateMod(_rate);
    };
}

// Can run more than once: a repeat just assigns equal hooks again. Without a manager it does
// nothing, which is why both OnCreate and OnFirstFrame call it.
void WireBoosters() {
    BoosterManager* boosters = BoosterManager::Inst();
    if (!boosters) return;
    Drive(boosters->widget_ballGene, &UI_Header::boosterCont_ballGene);
    Drive(boosters->widget_ballValue, &UI_Header::boosterCont_rate);
    Drive(boosters->widget_ballSize, &UI_Header::boosterCont_ballSize);
}

}  // namespace

void UI_Header::OnCreate() { WireBoosters(); }

// The booster manager may be created after the header.
void UI_Header::OnFirstFrame() { WireBoosters(); }

void UI_Header::Set_Coin(std::int64_t _coin, float _waitTime) {
    // The count must start before coin_now changes, or it would run from the new amount to itself.
    // After 100, Set_Coin(150) counts from 100 to 150, and a following Set_Coin(130) starts from
    // 150 even if the first count is still running.
    CountTo(*this, tmp_coin, coin_now, _coin, _waitTime);
    coin_now = _coin;
}

void UI_Header::Set_Gem(std::int32_t _gem, float _waitTime) {
    CountTo(*this, tmp_gem, gem_now, _gem, _waitTime);
    gem_now = _gem;
}

void UI_Header::ClickCallBack_ShopMenuActivate() {
    if (UI_Manager* ui = UI_Manager::Inst())
        if (UI_ShopTabManager* shop = ui->mUI_ShopTabManager.get()) shop->Open();
}

void UI_Header::ClickCallBack_BaseUPgradeActivate() {
    if (UI_Manager* ui = UI_Manager::Inst())
        if (UI_BaseUpgradeManager* screen = ui->mUI_BaseUpgradeManager.get()) screen->Open();
}

void UI_Header::ClickCallBack_SettingActivate() {
    if (UI_Manager* screens = UI_Manager::Inst())
        if (UI_Setting* setting = screens->mUI_Setting.get()) setting->Open();
}
