/*
 * Builds the header as a tree of scene nodes and returns the component that runs it. BuildHeader
 * lays a full-width strip and a shade, then small helpers add the counters, round buttons, booster
 * widgets and day dial, and what the widget helpers return is stored in the header's fields.
 * Creation order matters, because shadows and backgrounds are made before the parts that lie over
 * them. A click goes from an HButton to a listener that holds a Ref to a component and a pointer
 * to the member function to call.
 */
#include "ui/hud/BuildHeader.h"

#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "ui/hud/UI_BoosterCont.h"
#include "ui/hud/UI_DayTimer.h"
#include "ui/hud/UI_Header.h"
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
using uiplace::Icon;
using uiplace::Shadow;
using uiplace::TopLeft;
using uiplace::TopRight;

// Layout in reference units (1080 x 1920, y up), measured from the screen's top corners. It fits canvases
// down to about 940 units wide. Top row: the counters, the day dial on the right. Second row: the boosters,
// the three buttons on the right.
constexpr float kHeaderHeight = uiplace::kHeaderBand;
// Both rows still fit at a width of 940. The gem pill ends at 24 + 400 + 20 + 290 = 734 and the
// dial starts at 940 - 24 - 150 = 766; the last booster ends at 24 + 2 x 170 + 150 = 514 and the
// leftmost button starts at 940 - 24 - 2 x 110 - 96 = 600. Redo these sums when changing a width,
// gap or step.
constexpr float kMargin = 24.0f;
constexpr float kPillHeight = 92.0f;
constexpr float kPillTop = 28.0f;
constexpr float kCoinPillWidth = 400.0f;
constexpr float kGemPillWidth = 290.0f;
constexpr float kPillGap = 20.0f;
// The dial reaches down to 20 + 150 = 170, past the second row's top at 160. It still clears the
// buttons under it, which are centred in that row and start at 187.
constexpr float kDialTop = 20.0f;
constexpr float kDialSize = 150.0f;
constexpr float kRowTop = 160.0f;
constexpr float kBoosterSize = 150.0f;
constexpr float kBoosterStep = 170.0f;
constexpr float kRoundButton = 96.0f;
constexpr float kRoundButtonGap = 14.0f;

const vec4 kInk{0.16f, 0.14f, 0.26f, 1.0f};
const vec4 kPill{0.13f, 0.16f, 0.34f, 0.72f};
const vec4 kPillBorder{1.0f, 1.0f, 1.0f, 0.9f};
const vec4 kWhite{1.0f};
const vec4 kButtonFace{1.0f, 0.97f, 0.90f, 1.0f};
const vec4 kButtonBorder{0.95f, 0.62f, 0.16f, 1.0f};
const vec4 kTrack{0.13f, 0.16f, 0.34f, 0.6f};
const vec4 kTimeFill{0.36f, 0.93f, 0.42f, 1.0f};
const vec4 kNight{0.16f, 0.22f, 0.52f, 1.0f};
const vec4 kEvening{1.0f, 0.55f, 0.25f, 1.0f};
const vec4 kDay{1.0f, 0.88f, 0.32f, 1.0f};

// A child filling its parent's centre.
UiImage& Centred(SceneObject& parent, const std::string& name, float size, vec4 color, UiShape shape) {
    UiImage& image = UiFactory::Image(parent, name, vec2(size), color);
    image.shape = shape;
    // Decoration must not catch taps meant for what lies around it. Booster turns this back on for
    // its face, the one part there that is pressed.
    image.raycastTarget = false;
    return image;
}

// A counter: a dark rounded pill with the currency icon over its left end and the amount in white.
engine::Ref<UiText> Counter(SceneObject& header, const std::string& name, float x, float width, UiIcon icon) {
    const vec2 size(width, kPillHeight);
    UiImage& pill = UiFactory::Image(header, name, size, kPill);
    // The pill starts 40 units in and is 40 narrower, so its right edge stays at x + width and the
    // icon can hang over its left end.
    TopLeft(*pill.rectTransform(), vec2(x + 40.0f, kPillTop), size - vec2(40.0f, 0.0f));
    pill.shape = UiShape::RoundedRect;
    pill.cornerRadius = kPillHeight * 0.5f;
    pill.borderWidth = 4.0f;
    pill.borderColor = kPillBorder;
    pill.raycastTarget = false;

    UiImage& iconImage = Icon(header, name + "Icon", 116.0f, icon);
    // Centres the icon on the pill's height: its top is at 28 + 46 - 58 = 16, so it sticks out 12
    // units above and below the pill.
    TopLeft(*iconImage.rectTransform(), vec2(x, kPillTop + kPillHeight * 0.5f - 58.0f), vec2(116.0f));

    UiText& text = UiFactory::Text(pill.object(), name + "Text", vec2(0.0f), "0", 58.0f);
    // The icon covers the pill's first 116 - 40 = 76 units, so the left inset of 80 starts the
    // amount just past it. Long amounts shrink to the remaining width.
    text.rectTransform()->Stretch(vec2(80.0f, 6.0f), vec2(20.0f, 6.0f));
    text.hAlign = UiText::HAlign::Left;
    text.shrinkToFit = true;
    text.SetColor(kWhite);
    text.outlineWidth = 0.22f;
    text.outlineColor = kInk;
    return engine::Ref<UiText>(&text);
}

// A round cream button with an orange rim and an icon.
HButton& RoundButton(SceneObject& header, const std::string& name, float fromRight, UiIcon icon) {
    const vec2 size(kRoundButton);
    // Centres the button in the taller booster row: 160 + (150 - 96) / 2 = 187 from the top.
    const vec2 at(fromRight, kRowTop + (kBoosterSize - kRoundButton) * 0.5f);
    // Offsets count downwards from the top corner, so adding 7 drops the shadow below the face. It
    // is made first so that the face covers it.
    TopRight(*Shadow(header, name + "Shadow", size, UiShape::Ellipse, 0.0f).rectTransform(), at + vec2(0.0f, 7.0f), size);
    UiImage& face = UiFactory::Image(header, name, size, kButtonFace);
    TopRight(*face.rectTransform(), at, size);
    face.shape = UiShape::Ellipse;
    face.borderWidth = 5.0f;
    face.borderColor = kButtonBorder;
    face.gradientBottom = vec4(0.93f, 0.88f, 0.80f, 1.0f);
    Icon(face.object(), "Icon", 78.0f, icon);
    return face.object().AddComponent<HButton>();
}

// A booster widget: a round button with the booster's icon; while on, a ring around it empties as the
// booster's time runs out; while off, a small video badge says the booster comes with an ad.
UI_BoosterCont& Booster(SceneObject& header, const std::string& name, int slot, UiIcon icon,
                        void (UI_BoosterCont::*callback)()) {
    UiRect& root = UiFactory::Node(header, name, vec2(kBoosterSize));
    // Slots count from 0 at the left margin; slot 2 starts at 24 + 2 x 170 = 364.
    TopLeft(root, vec2(kMargin + static_cast<float>(slot) * kBoosterStep, kRowTop), vec2(kBoosterSize));
    SceneObject& o = root.object();
    UI_BoosterCont& widget = o.AddComponent<UI_BoosterCont>();

    // The track and the time bar are full discs 150 wide. The 126 wide face made after them hides
    // their middle, which leaves a ring (150 - 126) / 2 = 12 units thick.
    UiRect& on = UiFactory::Node(o, "BoosterON", vec2(kBoosterSize));
    Centred(on.object(), "Track", kBoosterSize, kTrack, UiShape::Ellipse);
    UiImage& bar = Centred(on.object(), "TimeSlider", kBoosterSize, kTimeFill, UiShape::Ellipse);
    bar.fillMethod = engine::UiFillMethod::Radial360;
    bar.fillOrigin = 2;  // from the top, clockwise
    bar.fillClockwise = true;

    Shadow(o, "Shadow", vec2(126.0f), UiShape::Ellipse, 0.0f).rectTransform()->SetAnchoredPosition(vec2(0.0f, -6.0f));
    UiImage& face = Centred(o, "Button", 126.0f, kButtonFace, UiShape::Ellipse);
    face.raycastTarget = true;
    face.borderWidth = 5.0f;
    face.borderColor = kButtonBorder;
    face.gradientBottom = vec4(0.93f, 0.88f, 0.80f, 1.0f);
    Icon(face.object(), "Icon", 98.0f, icon);
    HButton& button = face.object().AddComponent<HButton>();
    // The listener keeps a Ref and tests it on each click instead of holding a bare pointer to the
    // widget.
    engine::Ref<UI_BoosterCont> w(&widget);
    button.onClick.AddSceneListener([w, callback] {
        if (UI_BoosterCont* c = w.get()) (c->*callback)();
    });

    UiRect& off = UiFactory::Node(o, "BoosterOff", vec2(60.0f));
    // Anchoring both corners to the bottom right keeps the badge at that corner of the widget.
    off.SetAnchors(vec2(1.0f, 0.0f), vec2(1.0f, 0.0f));
    off.SetAnchoredPosition(vec2(-22.0f, 24.0f));
    Icon(off.object(), "Video", 60.0f, UiIcon::Video);

    // The widget's methods skip a field that is not set, so a forgotten assignment here shows up
    // only as a look or bar that never changes.
    widget.image_timeSlider = &bar;
    widget.obj_boosterON = &on.object();
    widget.obj_boosterOff = &off.object();
    return widget;
}

// The day dial: the night disc, the evening and day arcs over it from the top clockwise, and the hand.
UI_DayTimer& BuildDayDial(SceneObject& header) {
    UiRect& root = UiFactory::Node(header, "DayTimer", vec2(kDialSize));
    TopRight(root, vec2(kMargin, kDialTop), vec2(kDialSize));
    SceneObject& o = root.object();
    UI_DayTimer& dial = o.AddComponent<UI_DayTimer>();

    Shadow(o, "Shadow", vec2(kDialSize), UiShape::Ellipse, 0.0f).rectTransform()->SetAnchoredPosition(vec2(0.0f, -6.0f));
    UiImage& rim = Centred(o, "Rim", kDialSize, kButtonFace, UiShape::Ellipse);
    rim.borderWidth = 5.0f;
    rim.borderColor = kButtonBorder;
    // The disc is 150 - 22 = 128 wide, so 11 units of the rim stay visible around it.
    Centred(o, "Night", kDialSize - 22.0f, kNight, UiShape::Ellipse);
    UiImage* arcs[2] = {nullptr, nullptr};
    const vec4 colours[2] = {kEvening, kDay};
    const char* names[2] = {"Evening", "Day"};
    // The order is part of the design: both arcs start at the top, and the day arc, made second,
    // covers the start of the evening arc.
    for (int i = 0; i < 2; ++i) {
        UiImage& arc = Centred(o, names[i], kDialSize - 22.0f, colours[i], UiShape::Ellipse);
        arc.fillMethod = engine::UiFillMethod::Radial360;
        arc.fillOrigin = 2;
        arc.fillClockwise = true;
        arcs[i] = &arc;
    }
    Icon(o, "Sun", 44.0f, UiIcon::Sun).rectTransform()->SetAnchoredPosition(vec2(26.0f, 26.0f));
    Icon(o, "Moon", 40.0f, UiIcon::Moon).rectTransform()->SetAnchoredPosition(vec2(-26.0f, -26.0f));

    UiImage& hand = UiFactory::Image(o, "Hand", vec2(12.0f, 62.0f), kWhite);
    // The pivot at the middle of the bottom edge, placed on the dial's centre, makes the hand
    // swing about its base. With its length of 62 it stays inside the disc's radius of 64.
    hand.rectTransform()->SetPivot(vec2(0.5f, 0.0f));
    hand.rectTransform()->SetAnchoredPosition(vec2(0.0f));
    hand.shape = UiShape::RoundedRect;
    hand.cornerRadius = 6.0f;
    hand.borderWidth = 2.5f;
    hand.borderColor = kInk;
    hand.raycastTarget = false;
    // Made after the hand so that it covers the point the hand turns about.
    UiImage& cap = Centred(o, "Cap", 26.0f, kWhite, UiShape::Ellipse);
    cap.borderWidth = 3.0f;
    cap.borderColor = kInk;

    dial.image_eve = arcs[0];
    dial.image_day = arcs[1];
    dial.trans_rotateObj = &hand.object();
    return dial;
}

// Connects a button to a member function of the header; a click does nothing when the Ref no
// longer yields a header.
void Bind(HButton& button, engine::Ref<UI_Header> header, void (UI_Header::*callback)()) {
    button.onClick.AddSceneListener([header, callback] {
        if (UI_Header* h = header.get()) (h->*callback)();
    });
}

}  // namespace

UI_Header& BuildHeader(SceneObject& canvasRoot, UI_Manager* registry) {
    UiRect& root = UiFactory::Node(canvasRoot, "Header");
    // Anchors at both top corners with a width delta of 0 make the strip follow the parent's
    // width, while the pivot on the top edge lets its fixed height hang downwards.
    root.SetAnchors(vec2(0.0f, 1.0f), vec2(1.0f, 1.0f));
    root.SetPivot(vec2(0.5f, 1.0f));
    root.SetSizeDelta(vec2(0.0f, kHeaderHeight));
    root.SetAnchoredPosition(vec2(0.0f));
    SceneObject& o = root.object();
    UI_Header& header = o.AddComponent<UI_Header>();
    const engine::Ref<UI_Header> h(&header);

    // A soft shade behind the top row keeps the counters readable over a bright sky.
    UiImage& shade = UiFactory::Image(o, "Shade", vec2(0.0f), vec4(0.10f, 0.12f, 0.30f, 0.28f));
    shade.rectTransform()->SetAnchors(vec2(0.0f, 1.0f), vec2(1.0f, 1.0f));
    shade.rectTransform()->SetPivot(vec2(0.5f, 1.0f));
    // Covers the counters and 24 units below them: 28 + 92 + 24 = 144. The zero alpha of the
    // bottom gradient colour fades the shade out there, so it ends without a hard edge.
    shade.rectTransform()->SetSizeDelta(vec2(0.0f, kPillTop + kPillHeight + 24.0f));
    shade.rectTransform()->SetAnchoredPosition(vec2(0.0f));
    shade.gradientBottom = vec4(1.0f, 1.0f, 1.0f, 0.0f);
    shade.raycastTarget = false;

    header.tmp_coin = Counter(o, "Coin", kMargin, kCoinPillWidth, UiIcon::Coin);
    header.tmp_gem = Counter(o, "Gem", kMargin + kCoinPillWidth + kPillGap, kGemPillWidth, UiIcon::Gem);

    // Offsets run from the right edge, at 24, 134 and 244, so on screen the order from the left is
    // shop, base upgrade, settings.
    const float step = kRoundButton + kRoundButtonGap;
    Bind(RoundButton(o, "SettingButton", kMargin, UiIcon::Settings), h, &UI_Header::ClickCallBack_SettingActivate);
    Bind(RoundButton(o, "BaseUpgradeButton", kMargin + step, UiIcon::Upgrade), h,
         &UI_Header::ClickCallBack_BaseUPgradeActivate);
    Bind(RoundButton(o, "ShopButton", kMargin + 2.0f * step, UiIcon::Shop), h,
         &UI_Header::ClickCallBack_ShopMenuActivate);

    header.boosterCont_ballGene = &Booster(o, "Booster_BallGene", 0, UiIcon::BoosterGenerate,
                                           &UI_BoosterCont::OnClickCallBack_Booster_BallGene);
    // The ball value booster lives in the field boosterCont_rate, and UI_Header.cpp ties the
    // manager's widget_ballValue to that same field. Change both together.
    header.boosterCont_rate = &Booster(o, "Booster_BallValue", 1, UiIcon::BoosterValue,
                                       &UI_BoosterCont::OnClickCallBack_Booster_BallValue);
    header.boosterCont_ballSize = &Booster(o, "Booster_BallSize", 2, UiIcon::BoosterSize,
                                           &UI_BoosterCont::OnClickCallBack_Booster_BallSize);
    header.mUI_DayTimer = &BuildDayDial(o);

    // The booster manager's calls look the header up in the registry each time, so they reach
    // these widgets only while the registry names this header.
    if (registry) registry->mUI_Header = &header;
    return header;
}
