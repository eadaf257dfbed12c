/*
 * Sets up a full-canvas layer and a pool in the same scene, then gives the pool everything it
 * needs to make indicators on its own. Each template is a function run on a fresh object: it adds
 * the rectangle, the images or the text and the component that drives them, and points that
 * component at what it changes. No indicator is created here. The pool runs the templates later,
 * the first ones on its first frame, so its fields have to be filled before then.
 */
#include "ui/indicators/BuildIndicators.h"

#include "engine/scene/Scene.h"
#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "ui/indicators/UI_CircleTimer.h"
#include "ui/indicators/UI_GetResourceMove.h"
#include "ui/indicators/UI_PoolManager.h"
#include "ui/indicators/UI_TextCoinGet.h"
#include "ui/indicators/UI_TextTimer.h"

namespace {

using engine::ObjectTemplate;
using engine::SceneObject;
using glm::vec2;
using glm::vec4;

// Sizes in reference units (1080 x 1920).
constexpr float kGaugeSize = 96.0f;
constexpr float kBarWidth = 150.0f;
constexpr float kBarHeight = 26.0f;
constexpr float kCoinTextFont = 46.0f;
constexpr float kIconSize = 72.0f;

// Red, green, blue and alpha. The back colour serves both gauges and is the one part-transparent
// colour here, so the field shows through the unfilled share.
const vec4 kGaugeBack{0.12f, 0.14f, 0.30f, 0.55f};
const vec4 kGaugeFill{1.0f, 0.86f, 0.25f, 1.0f};
const vec4 kBarFill{0.36f, 0.93f, 0.42f, 1.0f};
const vec4 kOutline{0.10f, 0.09f, 0.22f, 1.0f};

// A round spawn gauge: a dark disc with a radial fill on it.
ObjectTemplate CircleGauge() {
    return [](SceneObject& root) {
        root.AddComponent<engine::UiRect>().Place(vec2(0.5f), vec2(kGaugeSize));
        engine::UiImage& back = engine::UiFactory::Image(root, "Back", vec2(kGaugeSize), kGaugeBack);
        back.shape = engine::UiShape::Ellipse;
        // The fill is 96 * 0.8 = 76.8 units wide, so a dark rim of the disc stays visible even
        // when the gauge is full.
        engine::UiImage& fill = engine::UiFactory::Image(root, "Fill", vec2(kGaugeSize * 0.8f), kGaugeFill);
        fill.shape = engine::UiShape::Ellipse;
        fill.fillMethod = engine::UiFillMethod::Radial360;
        UI_CircleTimer& timer = root.AddComponent<UI_CircleTimer>();
        // The timer knows only the fill image; the back keeps the look it gets here.
        timer.image_gauge = &fill;
    };
}

// A horizontal bar gauge. It stays with its target off screen too: its holders (the gate-rate buff, the
// running special offer) take one for their whole run and would not get it back.
ObjectTemplate BarGauge() {
    return [](SceneObject& root) {
        root.AddComponent<engine::UiRect>().Place(vec2(0.5f), vec2(kBarWidth, kBarHeight));
        engine::UiImage& back = engine::UiFactory::Image(root, "Back", vec2(kBarWidth, kBarHeight), kGaugeBack);
        back.shape = engine::UiShape::RoundedRect;
        back.cornerRadius = kBarHeight * 0.5f;
        // Eight units less each way gives 142 x 18. The radius below is half that height, 9, so
        // the ends stay round like those of the back.
        engine::UiImage& fill = engine::UiFactory::Image(root, "Fill", vec2(kBarWidth - 8.0f, kBarHeight - 8.0f), kBarFill);
        fill.shape = engine::UiShape::RoundedRect;
        fill.cornerRadius = (kBarHeight - 8.0f) * 0.5f;
        fill.fillMethod = engine::UiFillMethod::Horizontal;
        UI_CircleTimer& timer = root.AddComponent<UI_CircleTimer>();
        timer.image_gauge = &fill;
    };
}

// A countdown without a gauge. The text starts empty and is written later through tmp_timer.
ObjectTemplate TextTimer() {
    return [](SceneObject& root) {
        root.AddComponent<engine::UiRect>().Place(vec2(0.5f), vec2(240.0f, 70.0f));
        engine::UiText& text = engine::UiFactory::Text(root, "Text", vec2(240.0f, 70.0f), "", 48.0f);
        text.outlineWidth = 0.3f;
        text.outlineColor = kOutline;
        UI_TextTimer& timer = root.AddComponent<UI_TextTimer>();
        timer.tmp_timer = &text;
    };
}

// The floating coin text: bold, outlined, coloured by the ball's generator.
ObjectTemplate CoinText() {
    return [](SceneObject& root) {
        root.AddComponent<engine::UiRect>().Place(vec2(0.5f), vec2(320.0f, 80.0f));
        engine::UiText& text = engine::UiFactory::Text(root, "Text", vec2(320.0f, 80.0f), "", kCoinTextFont);
        text.outlineWidth = 0.35f;
        text.outlineColor = kOutline;
        UI_TextCoinGet& coin = root.AddComponent<UI_TextCoinGet>();
        coin.tmp_getCoin = &text;
        // Lets a text go back to the pool once it is well off screen. UI_Gauge reads this on its
        // first frame to take its rectangle, so it is set while the object is being built.
        coin.ToOFF_atScreenOut = true;
    };
}

// One builder for both flying icons. The icon is captured by value because the template runs after
// this call has returned.
ObjectTemplate FlyingIcon(engine::UiIcon icon) {
    return [icon](SceneObject& root) {
        root.AddComponent<engine::UiRect>().Place(vec2(0.5f), vec2(kIconSize));
        UI_GetResourceMove& mover = root.AddComponent<UI_GetResourceMove>();
        engine::UiImage& image = root.AddComponent<engine::UiImage>();
        image.sprite = engine::UiIcons::Get(icon);
        mover.image_icon = &image;
    };
}

}  // namespace

// A null header or footer is fine: the pool then reports no header widgets to avoid, or the whole
// screen as the field. The colours come by value and are moved into the pool, so the caller's
// temporary costs no second copy.
UI_PoolManager& BuildIndicators(SceneObject& canvasRoot, const IndicatorTargets& targets,
                                std::vector<TextColorData> coinTextColors) {
    engine::UiRect& layer = engine::UiFactory::Node(canvasRoot, "Indicators");
    layer.Stretch();
    // Indicators show things and take no taps: a drag or a tap that starts on one reaches the field.
    layer.object().AddComponent<engine::UiGroupAlpha>().blocksRaycasts = false;
    UI_PoolManager& pool = canvasRoot.scene().CreateObject("UI_PoolManager").AddComponent<UI_PoolManager>();
    pool.parent_getItemIcon = &layer.object();
    pool.pf_circleGauge = CircleGauge();
    pool.pf_barGauge = BarGauge();
    pool.pf_TextTimer = TextTimer();
    pool.pf_getCoinText = CoinText();
    pool.pf_moveIcon_Coin = FlyingIcon(engine::UiIcon::Coin);
    pool.pf_moveIcon_Gem = FlyingIcon(engine::UiIcon::Gem);
    pool.target_coin = targets.coinCounter;
    pool.target_gem = targets.gemCounter;
    pool.header = targets.header;
    pool.footer = targets.footer;
    pool.textColorDatas = std::move(coinTextColors);
    return pool;
}
