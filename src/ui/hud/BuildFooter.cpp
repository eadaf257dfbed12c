/*
 * Builds the footer in code: a bar along the bottom edge with the generator and island buttons,
 * and a zoom column at the right above it. BuildFooter makes the root and the bar, and the helpers
 * before it make the buttons and the slider. The click and slider handlers capture scene
 * references and look the component up on each call, so one that is gone is skipped. The finished
 * footer is entered in the registry, if there is one, and returned.
 */
#include "ui/hud/BuildFooter.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiSlider.h"
#include "engine/uikit/UiText.h"
#include "ui/hud/UI_Futter.h"
#include "ui/hud/UI_zoomSlider.h"
#include "ui/kit/HButton.h"
#include "ui/kit/UI_Manager.h"
#include "ui/kit/UiPlacement.h"

namespace {

using engine::SceneObject;
using engine::UiFactory;
using engine::UiIcon;
using engine::UiIcons;
using engine::UiImage;
using engine::UiRect;
using engine::UiShape;
using engine::UiText;
using glm::vec2;
using glm::vec4;
using uiplace::BottomLeft;
using uiplace::BottomRight;
using uiplace::Icon;
using uiplace::Shadow;

// Layout in reference units (1080 x 1920, y up), measured from the screen's bottom edge.
constexpr float kBarHeight = uiplace::kFooterBand;
constexpr float kButtonHeight = 156.0f;
constexpr float kButtonBottom = 30.0f;
constexpr float kButtonGap = 40.0f;
constexpr float kSideInset = 30.0f;
constexpr float kZoomRight = 28.0f;        // from the right edge to the zoom column
// The bar's top lies at kBarHeight, so the column keeps a gap of 36 above it whatever the bar's
// height.
constexpr float kZoomBottom = kBarHeight + 36.0f;
constexpr float kZoomButton = 96.0f;
constexpr float kZoomTrackLength = 330.0f;
constexpr float kZoomTrackWidth = 34.0f;
constexpr float kZoomGap = 16.0f;

const vec4 kInk{0.16f, 0.14f, 0.26f, 1.0f};
const vec4 kWhite{1.0f};
const vec4 kBar{1.0f, 1.0f, 1.0f, 0.86f};
const vec4 kBarBorder{0.80f, 0.84f, 0.94f, 1.0f};
const vec4 kGenerator{1.0f, 0.62f, 0.24f, 1.0f};
const vec4 kGeneratorRim{0.86f, 0.40f, 0.12f, 1.0f};
const vec4 kIsland{0.36f, 0.80f, 0.38f, 1.0f};
const vec4 kIslandRim{0.17f, 0.58f, 0.24f, 1.0f};
const vec4 kButtonFace{1.0f, 0.97f, 0.90f, 1.0f};
const vec4 kButtonBorder{0.95f, 0.62f, 0.16f, 1.0f};
const vec4 kTrack{0.13f, 0.16f, 0.34f, 0.6f};
const vec4 kTrackFill{0.40f, 0.78f, 1.0f, 1.0f};

// Spans the share [from, to] of the parent's width less `inset` on either side, `height` tall at `bottom`.
void Span(UiRect& r, float from, float to, float inset, float bottom, float height) {
    r.SetAnchors(vec2(from, 0.0f), vec2(to, 0.0f));
    r.SetPivot(vec2(0.5f, 0.0f));
    // With stretched anchors the size delta is added to the anchored width: an inset of 20 gives
    // -40, which takes 20 off either side. The pivot at the bottom centre makes `bottom` the
    // height of the lower edge.
    r.SetSizeDelta(vec2(-2.0f * inset, height));
    r.SetAnchoredPosition(vec2(0.0f, bottom));
}

// A large rounded button of the bar over the share [from, to] of its width: the icon on its left, the label
// in white.
HButton& MenuButton(SceneObject& bar, const std::string& name, float from, float to, vec4 face, vec4 rim,
                    UiIcon icon, const std::string& label) {
    // Half the gap on either side: two neighbouring buttons give 20 each and so stand 40 apart.
    const float inset = kButtonGap * 0.5f;
    // Sits 8 lower than the button, at 22 against 30, so a strip of it shows under the lower edge.
    Span(*Shadow(bar, name + "Shadow", vec2(0.0f), UiShape::RoundedRect, 40.0f).rectTransform(), from, to, inset,
         kButtonBottom - 8.0f, kButtonHeight);
    UiImage& image = UiFactory::Image(bar, name, vec2(0.0f), face);
    Span(*image.rectTransform(), from, to, inset, kButtonBottom, kButtonHeight);
    image.shape = UiShape::RoundedRect;
    image.cornerRadius = 40.0f;
    image.borderWidth = 6.0f;
    image.borderColor = rim;
    image.gradientBottom = vec4(0.86f, 0.84f, 0.82f, 1.0f);
    SceneObject& o = image.object();

    UiImage& iconImage = Icon(o, "Icon", 124.0f, icon);
    iconImage.rectTransform()->SetAnchors(vec2(0.0f, 0.5f), vec2(0.0f, 0.5f));
    iconImage.rectTransform()->SetAnchoredPosition(vec2(86.0f, 0.0f));

    UiText& text = UiFactory::Text(o, "Label", vec2(0.0f), label, 56.0f);
    // The left margin clears the icon: 124 wide and centred at 86, it ends at 148, which leaves 8
    // before the label begins at 156.
    text.rectTransform()->Stretch(vec2(156.0f, 10.0f), vec2(22.0f, 10.0f));
    text.shrinkToFit = true;
    text.SetColor(kWhite);
    text.outlineWidth = 0.24f;
    text.outlineColor = kInk;
    return o.AddComponent<HButton>();
}

// A round cream zoom button with a plus or minus.
HButton& ZoomButton(SceneObject& column, const std::string& name, float y, UiIcon icon) {
    const vec2 size(kZoomButton);
    BottomLeft(*Shadow(column, name + "Shadow", size, UiShape::Ellipse, 0.0f).rectTransform(), vec2(0.0f, y - 6.0f),
               size);
    UiImage& face = UiFactory::Image(column, name, size, kButtonFace);
    BottomLeft(*face.rectTransform(), vec2(0.0f, y), size);
    face.shape = UiShape::Ellipse;
    face.borderWidth = 5.0f;
    face.borderColor = kButtonBorder;
    face.gradientBottom = vec4(0.93f, 0.88f, 0.80f, 1.0f);
    Icon(face.object(), "Icon", 64.0f, icon);
    return face.object().AddComponent<HButton>();
}

// The vertical zoom slider: 0 at the bottom, 1 (closest) at the top.
UI_zoomSlider& ZoomColumn(SceneObject& root) {
    // Two buttons with their gaps and the track: 2 * (96 + 16) + 330 = 554. The lower button fills
    // 0 to 96, the slider 112 to 442 and the upper button 458 to 554, so both gaps come out at 16.
    const float height = 2.0f * (kZoomButton + kZoomGap) + kZoomTrackLength;
    UiRect& column = UiFactory::Node(root, "ZoomSlider", vec2(kZoomButton, height));
    BottomRight(column, vec2(kZoomRight, kZoomBottom), vec2(kZoomButton, height));
    SceneObject& o = column.object();
    UI_zoomSlider& zoom = o.AddComponent<UI_zoomSlider>();
    const engine::Ref<UI_zoomSlider> z(&zoom);

    HButton& out = ZoomButton(o, "ZoomOut", 0.0f, UiIcon::Minus);
    HButton& in = ZoomButton(o, "ZoomIn", height - kZoomButton, UiIcon::Plus);
    out.onClick.AddSceneListener([z] {
        if (UI_zoomSlider* s = z.get()) s->CallBack_ZoomOut();
    });
    in.onClick.AddSceneListener([z] {
        if (UI_zoomSlider* s = z.get()) s->CallBack_ZoomIn();
    });

    // The slider's own rectangle is wider than its track, so a thumb catches it easily.
    UiImage& hit = UiFactory::Image(o, "Slider", vec2(kZoomButton, kZoomTrackLength), vec4(1.0f, 1.0f, 1.0f, 0.0f));
    BottomLeft(*hit.rectTransform(), vec2(0.0f, kZoomButton + kZoomGap), vec2(kZoomButton, kZoomTrackLength));
    SceneObject& s = hit.object();
    UiImage& track = UiFactory::Image(s, "Track", vec2(kZoomTrackWidth, kZoomTrackLength), kTrack);
    track.shape = UiShape::RoundedRect;
    track.cornerRadius = kZoomTrackWidth * 0.5f;
    track.borderWidth = 4.0f;
    track.borderColor = kWhite;
    // Track, fill and handle take no pointer hits themselves; the 96 wide rectangle that carries
    // the slider is there for them.
    track.raycastTarget = false;

    // Fill and handle move inside an area inset by the handle's half height, so the handle stays on the track.
    UiRect& fillArea = UiFactory::Node(track.object(), "FillArea");
    fillArea.Stretch(vec2(6.0f), vec2(6.0f));
    UiImage& fill = UiFactory::Image(fillArea.object(), "Fill", vec2(0.0f), kTrackFill);
    fill.shape = UiShape::RoundedRect;
    // The fill area leaves 6 on either side of the 34 wide track, so the fill is 22 wide and a
    // radius of 11 rounds its ends fully.
    fill.cornerRadius = (kZoomTrackWidth - 12.0f) * 0.5f;
    fill.raycastTarget = false;
    fill.rectTransform()->SetSizeDelta(vec2(0.0f));

    UiRect& handleArea = UiFactory::Node(track.object(), "HandleArea");
    // 26 is half the handle's height of 52. On the 330 long track its centre travels from 26 to
    // 304, so its edges stop at the track's ends; a change of the handle's height has to be made
    // here too.
    handleArea.Stretch(vec2(0.0f, 26.0f), vec2(0.0f, 26.0f));
    UiImage& handle = UiFactory::Image(handleArea.object(), "Handle", vec2(0.0f), kButtonFace);
    handle.rectTransform()->SetSizeDelta(vec2(30.0f, 52.0f));
    handle.shape = UiShape::Ellipse;
    handle.borderWidth = 5.0f;
    handle.borderColor = kButtonBorder;
    handle.raycastTarget = false;

    engine::UiSlider& slider = s.AddComponent<engine::UiSlider>();
    slider.direction = engine::UiSlider::Direction::BottomToTop;
    slider.SetRange(0.0f, 1.0f);
    slider.fillRect = fill.rectTransform();
    slider.handleRect = handle.rectTransform();
    slider.targetGraphic = &handle;
    slider.onValueChanged.AddSceneListener([z](float) {
        if (UI_zoomSlider* c = z.get()) c->CallBack_SliderValueChange();
    });
    // Called once direction, range and both rectangles are set, so fill and handle match the
    // slider's value before the first change.
    slider.UpdateVisuals();
    zoom.zoomSlider = &slider;
    return zoom;
}

}  // namespace

// The returned component belongs to the bar's scene object, not to the caller. A null registry is
// allowed and only skips the registration.
UI_Futter& BuildFooter(SceneObject& canvasRoot, UI_Manager* registry) {
    UiRect& root = UiFactory::Node(canvasRoot, "Footer");
    root.Stretch();
    SceneObject& o = root.object();

    UiImage& bar = UiFactory::Image(o, "Futter", vec2(0.0f), kBar);
    // Reaches below the screen, so only its upper corners show rounded.
    bar.rectTransform()->SetAnchors(vec2(0.0f), vec2(1.0f, 0.0f));
    bar.rectTransform()->SetPivot(vec2(0.5f, 0.0f));
    // The extra 50 makes up for the shift of -50 below, so the visible top stays at kBarHeight.
    // The hidden part equals the corner radius, which puts the lower corners wholly off screen.
    bar.rectTransform()->SetSizeDelta(vec2(0.0f, kBarHeight + 50.0f));
    bar.rectTransform()->SetAnchoredPosition(vec2(0.0f, -50.0f));
    bar.shape = UiShape::RoundedRect;
    bar.cornerRadius = 50.0f;
    bar.borderWidth = 4.0f;
    bar.borderColor = kBarBorder;
    SceneObject& b = bar.object();
    UI_Futter& footer = b.AddComponent<UI_Futter>();
    const engine::Ref<UI_Futter> f(&footer);

    // The buttons keep to a portrait screen's width, so on a wide window the enhancement menu that opens
    // over them still covers them whole.
    UiRect& buttons = UiFactory::Node(b, "Buttons");
    // Each button insets itself by 20, so the row is narrowed by only 30 - 20 = 10 per side and
    // the outer button edges end up 30 from the portrait width's edge. The offset of 50 cancels
    // the bar's shift below the screen, so button heights count from the screen's edge.
    buttons.Place(vec2(0.5f, 0.0f), vec2(uiplace::kPortraitWidth - 2.0f * (kSideInset - kButtonGap * 0.5f), kBarHeight),
                  vec2(0.0f, 50.0f));
    HButton& generator = MenuButton(buttons.object(), "GeneratorButton", 0.0f, 0.5f, kGenerator, kGeneratorRim,
                                    UiIcon::Generator, "Generators");
    HButton& island =
        MenuButton(buttons.object(), "IslandButton", 0.5f, 1.0f, kIsland, kIslandRim, UiIcon::Island, "Islands");
    generator.onClick.AddSceneListener([f] {
        if (UI_Futter* c = f.get()) c->OnClick_OpenGenerator();
    });
    island.onClick.AddSceneListener([f] {
        if (UI_Futter* c = f.get()) c->OnClick_OpenIsland();
    });

    // Placed under the root, not the bar, because its offsets count from the screen's edges and
    // the bar's rectangle starts below them.
    ZoomColumn(o);

    if (registry) registry->mUI_Futter = &footer;
    return footer;
}
