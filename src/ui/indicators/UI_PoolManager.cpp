/*
 * Hands out indicators from one list per kind and tells them where they may be. A request goes
 * through Take, which reuses a hidden indicator or has Create run the template, then starts it on
 * its target. Indicators come back by hiding themselves, so there is no call to hand one in.
 * Flying icons are chosen by their own busy flag instead, because they are hidden while they wait.
 * Indicators that follow a target read the field and header areas from here as they move.
 */
#include "ui/indicators/UI_PoolManager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "ui/indicators/UI_CircleTimer.h"
#include "ui/indicators/UI_GetResourceMove.h"
#include "ui/indicators/UI_TextCoinGet.h"
#include "ui/indicators/UI_TextTimer.h"
#include "ui/kit/UI_Manager.h"

UI_PoolManager::UI_PoolManager() {
    pool_moveItemCont_coin.reserve(15);
    pool_moveItemCont_gem.reserve(15);
}

// A screen of 1080 x 1920 gives -100 to 1180 across and -100 to 2020 up.
void UI_PoolManager::ReadScreenBounds() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    boundsSize_ = glm::ivec2(w, h);
    screenOut_min_w_ = -100.0f;
    screenOut_max_w_ = static_cast<float>(w + 100);
    screenOut_min_h_ = -100.0f;
    screenOut_max_h_ = static_cast<float>(h + 100);
}

void UI_PoolManager::OnFirstFrame() {
    ReadScreenBounds();
    // Coin texts are made ahead; the other kinds are created on demand. A failure ends the loop,
    // as the same template would fail again.
    for (int i = 0; i < 50; ++i) {
        UI_TextCoinGet* text = Create<UI_TextCoinGet>(pf_getCoinText);
        if (!text) return;
        pool_textCoinGet.emplace_back(text);
        text->object().SetActive(false);
    }
}

void UI_PoolManager::OnFrame() {
    if (boundsSize_ != glm::ivec2(engine::Screen::width(), engine::Screen::height())) ReadScreenBounds();
}

// Builds one indicator under the layer and finds its component on it or below it. Null means the
// template lacks that component, and the callers then give up.
template <typename T>
T* UI_PoolManager::Create(const engine::ObjectTemplate& pf) {
    engine::SceneObject& o = object().scene().Instantiate(pf, parent_getItemIcon.get(), "Indicator");
    T* made = o.GetComponentInChildren<T>(true);
    if (!made) engine::Log::Error("indicator template without its component");
    return made;
}

// The first hidden entry wins, and the pool grows by one when all are showing, so there is no
// upper limit.
template <typename T>
T* UI_PoolManager::Take(std::vector<engine::Ref<T>>& pool, const engine::ObjectTemplate& pf, engine::Transform& target,
                        glm::vec3 offset) {
    T* found = nullptr;
    for (const engine::Ref<T>& r : pool)
        if (r && !r->object().activeSelf()) {
            found = r.get();
            break;
        }
    if (!found) {
        found = Create<T>(pf);
        if (!found) return nullptr;
        pool.emplace_back(found);
    }
    // Initialize shows the indicator, which keeps the next Take from handing it out again. It runs
    // for new and reused ones alike, so the last holder's target and offset are replaced.
    found->Initialize(target, offset);
    return found;
}

UI_CircleTimer* UI_PoolManager::Set_Gauge(engine::Transform& _target, glm::vec3 _offset) {
    return Take(pool_gauge_circle, pf_circleGauge, _target, _offset);
}

UI_CircleTimer* UI_PoolManager::Set_Gauge_Bar(engine::Transform& _target, glm::vec3 _offset) {
    return Take(pool_gauge_bar, pf_barGauge, _target, _offset);
}

UI_TextTimer* UI_PoolManager::Set_TextTimer(engine::Transform& _target, glm::vec3 _offset) {
    return Take(pool_textTimer, pf_TextTimer, _target, _offset);
}

UI_TextCoinGet* UI_PoolManager::Set_TextCoinGet(engine::Transform& _target) {
    return Take(pool_textCoinGet, pf_getCoinText, _target, glm::vec3(0.0f));
}

// UnitActivate marks an icon busy at once, so the next round picks another: with three free icons,
// a count of 5 reuses three and creates two. A count of zero or less sends nothing.
void UI_PoolManager::SendIcons(std::vector<engine::Ref<UI_GetResourceMove>>& pool, const engine::ObjectTemplate& pf,
                               const engine::Ref<engine::SceneObject>& target, int count) {
    for (int i = 0; i < count; ++i) {
        UI_GetResourceMove* mover = nullptr;
        for (const engine::Ref<UI_GetResourceMove>& r : pool)
            if (r && !r->isActive()) {
                mover = r.get();
                break;
            }
        if (!mover) {
            mover = Create<UI_GetResourceMove>(pf);
            if (!mover) return;
            mover->object().SetActive(false);
            pool.emplace_back(mover);
        }
        if (target) mover->UnitActivate(target->transform());
    }
}

void UI_PoolManager::Set_GetItemIcon_Coin(int _count) { SendIcons(pool_moveItemCont_coin, pf_moveIcon_Coin, target_coin, _count); }

void UI_PoolManager::Set_GetItemIcon_Gem(int _count) { SendIcons(pool_moveItemCont_gem, pf_moveIcon_Gem, target_gem, _count); }

namespace {

// A call on a handed-out indicator that acts only while the indicator still follows the object it followed
// when handed out.
template <typename Indicator, typename Owner, typename... Args>
std::function<void(Args...)> WhileHeld(Indicator* indicator, void (Owner::*call)(Args...)) {
    // The followed object is noted now, so the target must already be set when the hold is made.
    engine::Ref<Indicator> held(indicator);
    engine::Ref<engine::SceneObject> followed = indicator->target;
    return [held, followed, call](Args... args) {
        // After Return the target is empty, and after a new hand-out it is another object. Either
        // way a late Return from the old holder leaves the new holder's indicator showing.
        if (held && followed && held->target.get() == followed.get()) (held.get()->*call)(std::move(args)...);
    };
}

}  // namespace

std::shared_ptr<SpawnGauge> UI_PoolManager::HoldOf(UI_CircleTimer* gauge) {
    if (!gauge) return nullptr;
    auto hold = std::make_shared<SpawnGauge>();
    hold->Set_FillGauge = WhileHeld(gauge, &UI_CircleTimer::Set_FillGauge);
    // Return is declared in UI_Gauge, not in the indicator's own class, which is why WhileHeld
    // takes the owner as a separate type.
    hold->Return = WhileHeld(gauge, &UI_Gauge::Return);
    return hold;
}

std::shared_ptr<CountdownText> UI_PoolManager::HoldOf(UI_TextTimer* text) {
    if (!text) return nullptr;
    auto hold = std::make_shared<CountdownText>();
    hold->SetTimeText = WhileHeld(text, &UI_TextTimer::SetTimeText);
    hold->Return = WhileHeld(text, &UI_Gauge::Return);
    return hold;
}

engine::UiArea UI_PoolManager::Get_FieldArea() const {
    engine::UiArea area{glm::vec2(0.0f), engine::Screen::size()};
    // The footer's highest corner becomes the lower edge: corners at 0 and 220 start the field at
    // 220. A footer wholly below the screen changes nothing, as the edge starts from 0.
    if (const engine::UiRect* bottom = footer.get())
        for (const glm::vec3& corner : bottom->WorldCorners()) area.min.y = std::max(area.min.y, corner.y);
    return area;
}

std::vector<engine::UiArea> UI_PoolManager::Get_HeaderWidgetAreas() const {
    std::vector<engine::UiArea> areas;
    const engine::UiRect* top = header.get();
    if (!top || !top->object().activeInHierarchy()) return areas;
    for (const engine::SceneObject* child : top->object().children()) {
        const engine::UiRect* widget = child->activeSelf() ? child->GetComponent<engine::UiRect>() : nullptr;
        // Anchors from 0 to 1 mean stretched across the header. Counting such a strip would push
        // indicators out of the free band between the widgets.
        if (!widget || (widget->anchorMin().x == 0.0f && widget->anchorMax().x == 1.0f)) continue;
        areas.push_back(widget->ScreenArea());
    }
    return areas;
}

// The first entry with the index wins. A missing index is logged and gives white, so callers need
// no check.
glm::vec4 UI_PoolManager::Get_TextColor(int _index) const {
    for (const TextColorData& d : textColorDatas)
        if (d.index == _index) return d.color;
    engine::Log::Info("TextColorData is none... index:" + std::to_string(_index));
    return glm::vec4(1.0f);
}
