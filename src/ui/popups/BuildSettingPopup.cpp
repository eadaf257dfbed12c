/*
 * Builds the settings popup as a tree of scene nodes and wires its controls to UI_Setting. One
 * helper makes both volume rows, and each slider feeds two listeners: the row's own keeps the
 * percent text current, and the popup's passes the change to the settings. The popup handlers read
 * the sliders through slider_SE and slider_BGM rather than the value handed to the listener, so
 * those fields must be set before a change arrives. The finished popup is switched off before the
 * registry gets its address.
 */
#include "ui/popups/BuildSettingPopup.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiSlider.h"
#include "engine/uikit/UiText.h"
#include "ui/kit/HButton.h"
#include "ui/kit/UI_Manager.h"
#include "ui/kit/UiPlacement.h"
#include "ui/popups/UI_Setting.h"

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
using uiplace::TopLeft;
using namespace uiplace::sheet;

// Layout in reference units (1080 x 1920, y up).
constexpr float kSheetWidth = 900.0f;
constexpr float kSheetHeight = 720.0f;
// Rows start at 170 and 370 from the sheet's top. Each card is 170 high, so 30 units stay free
// between them and the second ends at 540, above the version line at 590.
constexpr float kRowTop = 170.0f;
constexpr float kRowStep = 200.0f;
constexpr float kTrackLeft = 190.0f;
constexpr float kTrackWidth = 500.0f;
constexpr float kTrackHeight = 34.0f;
// Wider than the track is high (78 against 34), so the handle stands out above and below it. The
// handle area's insets come from this number too.
constexpr float kHandle = 78.0f;
constexpr float kSliderHeight = 100.0f;  // the slider's rectangle, around the track and the handle

const vec4 kTrack{0.84f, 0.88f, 0.95f, 1.0f};
const vec4 kTrackFill{0.36f, 0.74f, 1.0f, 1.0f};
const vec4 kHandleFace{1.0f, 0.97f, 0.90f, 1.0f};
const vec4 kHandleBorder{0.95f, 0.62f, 0.16f, 1.0f};

// One volume row: its icon, its name and a slider from 0 to 100 with a round handle and the percent beside it.
engine::UiSlider& VolumeRow(SceneObject& sheet, const std::string& name, const std::string& title, int slot, UiIcon icon) {
    // Slot 0 gives 170 and slot 1 gives 370; a third row would start at 570 and run into the
    // version line.
    const float top = kRowTop + kRowStep * static_cast<float>(slot);
    UiImage& card = Panel(sheet, name, vec2(40.0f, top), vec2(kSheetWidth - 80.0f, 170.0f), kCard, 28.0f);
    card.borderWidth = 3.0f;
    card.borderColor = kCardBorder;
    // The pictures of the row don't take the pointer; only the transparent slider image below is
    // left to catch it.
    card.raycastTarget = false;
    SceneObject& o = card.object();
    Picture(o, "Icon", vec2(28.0f, 40.0f), 96.0f, UiIcons::Get(icon));
    Label(o, "Title", vec2(150.0f, 14.0f), vec2(400.0f, 50.0f), title, 38.0f, kSoftInk);

    // The slider's rectangle is taller than its track, so a thumb catches it easily.
    UiImage& hit = UiFactory::Image(o, "Slider", vec2(kTrackWidth, kSliderHeight), vec4(1.0f, 1.0f, 1.0f, 0.0f));
    // The rectangle starts at 170 and ends at 670, leaving 30 units before the percent text at
    // 700. Its top is 113 - 50 = 63, so its middle lies at 113, level with the middle of the
    // percent text (82 + 30 = 112), and its bottom at 163 stays inside the 170-high card.
    TopLeft(*hit.rectTransform(), vec2(kTrackLeft - 40.0f + 20.0f, 113.0f - kSliderHeight * 0.5f), vec2(kTrackWidth, kSliderHeight));
    SceneObject& s = hit.object();
    UiImage& track = UiFactory::Image(s, "Track", vec2(kTrackWidth, kTrackHeight), kTrack);
    track.shape = UiShape::RoundedRect;
    track.cornerRadius = kTrackHeight * 0.5f;
    track.raycastTarget = false;

    UiRect& fillArea = UiFactory::Node(track.object(), "FillArea");
    // Four units of track stay visible around the fill. The fill's corner radius follows from that
    // inset: (34 - 8) / 2 = 13, half of its height, which keeps its ends round.
    fillArea.Stretch(vec2(4.0f), vec2(4.0f));
    UiImage& fill = UiFactory::Image(fillArea.object(), "Fill", vec2(0.0f), kTrackFill);
    fill.shape = UiShape::RoundedRect;
    fill.cornerRadius = (kTrackHeight - 8.0f) * 0.5f;
    fill.gradientBottom = vec4(0.75f, 0.85f, 1.0f, 1.0f);
    fill.raycastTarget = false;
    // No size of its own: the slider gets this rectangle as fillRect and sizes it from the value.
    fill.rectTransform()->SetSizeDelta(vec2(0.0f));

    UiRect& handleArea = UiFactory::Node(track.object(), "HandleArea");
    // Half a handle is taken off at each end, which leaves 500 - 78 = 422 units of travel. A
    // handle centred on either end of this area therefore doesn't stick out past the track.
    handleArea.Stretch(vec2(kHandle * 0.5f, 0.0f), vec2(kHandle * 0.5f, 0.0f));
    UiImage& handle = UiFactory::Image(handleArea.object(), "Handle", vec2(0.0f), kHandleFace);
    handle.rectTransform()->SetSizeDelta(vec2(kHandle, kHandle));
    handle.shape = UiShape::Ellipse;
    handle.borderWidth = 6.0f;
    handle.borderColor = kHandleBorder;
    handle.raycastTarget = false;

    UiText& percent = Label(o, "Value", vec2(kTrackLeft + kTrackWidth + 10.0f, 82.0f), vec2(100.0f, 60.0f), "", 42.0f, kInk,
                            UiText::HAlign::Right);

    engine::UiSlider& slider = s.AddComponent<engine::UiSlider>();
    // Range and whole numbers are set before the first percent is shown, so the text starts from a
    // value within 0 to 100.
    slider.SetRange(0.0f, 100.0f);
    slider.SetWholeNumbers(true);
    slider.fillRect = fill.rectTransform();
    slider.handleRect = handle.rectTransform();
    slider.targetGraphic = &handle;
    // The listener holds a Ref and not the reference itself, so a change that comes after the text
    // is gone does nothing.
    engine::Ref<UiText> shown(&percent);
    const auto showPercent = [shown](float value) {
        if (UiText* t = shown.get()) t->SetText(std::to_string(static_cast<int>(value)));
    };
    slider.onValueChanged.AddSceneListener(showPercent);
    // Setting a value equal to this one (a stored 0 at opening) raises no change, so the label starts with it.
    showPercent(slider.value());
    // Comes after the rectangles are assigned, since the fill and the handle have to be placed for
    // the starting value without any change being raised.
    slider.UpdateVisuals();
    return slider;
}

}  // namespace

UI_Setting& BuildSettingPopup(SceneObject& canvasRoot, UI_Manager* registry) {
    engine::Scene& scene = canvasRoot.scene();
    engine::Scene::BuildScope build(scene);

    UiRect& root = UiFactory::Node(canvasRoot, "Setting");
    root.Stretch();
    SceneObject& popupObject = root.object();
    auto& popup = popupObject.AddComponent<UI_Setting>();
    popup.type = UI_PopUpBase::animType::scaleIn;
    Dim(popupObject);

    const vec2 sheetSize(kSheetWidth, kSheetHeight);
    UiRect& sheetRect = UiFactory::Node(BetweenBands(popupObject, sheetSize), "Sheet", sheetSize);
    SceneObject& sheet = sheetRect.object();
    // The group alpha sits on the sheet and not on the popup's object, so it covers the sheet and
    // what is under it, while the dimmed field stays outside.
    popup.CG_target = &sheet.AddComponent<engine::UiGroupAlpha>();
    Back(sheet, vec2(kSheetWidth, kSheetHeight - 40.0f));

    Picture(sheet, "TitleIcon", vec2(36.0f, 28.0f), 84.0f, UiIcons::Get(UiIcon::Settings));
    Label(sheet, "Title", vec2(136.0f, 30.0f), vec2(560.0f, 80.0f), "Settings", 62.0f, kInk);
    HButton& close = CloseButton(sheet, vec2(kSheetWidth - 130.0f, 20.0f));

    engine::Ref<UI_Setting> self(&popup);
    close.onClick.AddSceneListener([self] {
        if (self) self->Close();
    }, popup.Watch());
    engine::UiSlider& se = VolumeRow(sheet, "SoundRow", "Sound effects", 0, UiIcon::Sound);
    engine::UiSlider& bgm = VolumeRow(sheet, "MusicRow", "Music", 1, UiIcon::Music);
    // This listener is added after the row's own percent listener. The float is ignored because
    // the handler reads the slider itself.
    se.onValueChanged.AddSceneListener([self](float) {
        if (self) self->OnValueChange_SE();
    }, popup.Watch());
    bgm.onValueChanged.AddSceneListener([self](float) {
        if (self) self->OnValueChange_BGM();
    }, popup.Watch());
    // Without these two links the handlers find no slider and leave the settings as they are, and
    // opening has nothing to set.
    popup.slider_SE = &se;
    popup.slider_BGM = &bgm;
    // Left empty here; UI_Setting writes the version text on opening.
    popup.tmp_version = &Label(sheet, "Version", vec2(40.0f, kSheetHeight - 130.0f), vec2(kSheetWidth - 80.0f, 50.0f), "",
                               32.0f, kSoftInk, UiText::HAlign::Center);

    // Hidden only once the whole tree is built; UI_Setting::Open shows it later.
    popupObject.SetActive(false);
    if (registry) registry->mUI_Setting = &popup;
    return popup;
}
