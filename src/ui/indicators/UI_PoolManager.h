#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Manager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/uikit/UiArea.h"
#include "engine/uikit/UiRect.h"
#include "field/CountdownText.h"
#include "field/SpawnGauge.h"
#include "ui/kit/TextColorData.h"

class UI_CircleTimer;
class UI_TextTimer;
class UI_TextCoinGet;
class UI_GetResourceMove;

// The indicator pool: creates the indicators from their templates, hands them out and takes them back
// (nothing is destroyed), sends the flying coin and gem icons and answers the coin text colours.
class UI_PoolManager : public engine::Manager<UI_PoolManager> {
public:
    // Parent of every indicator and flying icon (a screen-space layer whose positions are pixels).
    engine::Ref<engine::SceneObject> parent_getItemIcon;
    engine::ObjectTemplate pf_circleGauge;
    engine::ObjectTemplate pf_barGauge;
    engine::ObjectTemplate pf_TextTimer;
    engine::ObjectTemplate pf_getCoinText;
    engine::ObjectTemplate pf_moveIcon_Coin;
    engine::ObjectTemplate pf_moveIcon_Gem;
    // Where the flying icons go: the header's counters.
    engine::Ref<engine::SceneObject> target_coin;
    engine::Ref<engine::SceneObject> target_gem;
    std::vector<TextColorData> textColorDatas;
    // The header and the footer bar: an indicator whose target is on screen is kept clear of the header's
    // widgets and above the footer.
    engine::Ref<engine::UiRect> header;
    engine::Ref<engine::UiRect> footer;

    std::vector<engine::Ref<UI_CircleTimer>> pool_gauge_bar;
    std::vector<engine::Ref<UI_CircleTimer>> pool_gauge_circle;
    std::vector<engine::Ref<UI_TextTimer>> pool_textTimer;
    std::vector<engine::Ref<UI_TextCoinGet>> pool_textCoinGet;
    std::vector<engine::Ref<UI_GetResourceMove>> pool_moveItemCont_coin;
    std::vector<engine::Ref<UI_GetResourceMove>> pool_moveItemCont_gem;

    UI_PoolManager();

    // The off-screen bounds in screen pixels: 100 beyond each edge of the screen, read on the first frame and
    // again whenever the screen changes size.
    float screenOut_min_w() const { return screenOut_min_w_; }
    float screenOut_max_w() const { return screenOut_max_w_; }
    float screenOut_min_h() const { return screenOut_min_h_; }
    float screenOut_max_h() const { return screenOut_max_h_; }

    UI_CircleTimer* Set_Gauge(engine::Transform& _target, glm::vec3 _offset);
    UI_CircleTimer* Set_Gauge_Bar(engine::Transform& _target, glm::vec3 _offset);
    UI_TextTimer* Set_TextTimer(engine::Transform& _target, glm::vec3 _offset);
    UI_TextCoinGet* Set_TextCoinGet(engine::Transform& _target);
    void Set_GetItemIcon_Coin(int _count);
    void Set_GetItemIcon_Gem(int _count);
    glm::vec4 Get_TextColor(int _index) const;
    // The screen above the footer bar, in screen pixels (the whole screen without a footer).
    engine::UiArea Get_FieldArea() const;
    // The screen rectangles of the header's widgets (its shown children, but for those stretched across its
    // width, like the shade behind the counters): the band between them belongs to the field.
    std::vector<engine::UiArea> Get_HeaderWidgetAreas() const;
    // A holder's grip on a fill gauge or a countdown text: its calls act only while the indicator still
    // follows the object it followed when handed out (one that gave itself back at the screen edge may serve
    // another holder since). Empty for no indicator.
    static std::shared_ptr<SpawnGauge> HoldOf(UI_CircleTimer* gauge);
    static std::shared_ptr<CountdownText> HoldOf(UI_TextTimer* text);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    template <typename T>
    T* Take(std::vector<engine::Ref<T>>& pool, const engine::ObjectTemplate& pf, engine::Transform& target, glm::vec3 offset);
    template <typename T>
    T* Create(const engine::ObjectTemplate& pf);
    void ReadScreenBounds();
    void SendIcons(std::vector<engine::Ref<UI_GetResourceMove>>& pool, const engine::ObjectTemplate& pf,
                   const engine::Ref<engine::SceneObject>& target, int count);

    float screenOut_min_w_ = 0.0f;
    float screenOut_max_w_ = 0.0f;
    float screenOut_min_h_ = 0.0f;
    float screenOut_max_h_ = 0.0f;
    glm::ivec2 boundsSize_{0};  // the screen size the bounds were read at
};
