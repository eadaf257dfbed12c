/*
 * Builds the overlay as a small tree under one canvas: a finger node holds the circle and a
 * graphic node, and the graphic node holds palm, index finger and nail. Moving the finger node
 * carries everything along, while turning the graphic leaves the circle as it is. The component
 * that does both sits on the canvas root and is linked to the nodes last, once they exist.
 */
#include "debug/BuildPromoFinger.h"

#include "debug/ForPV_MoveFinger.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"

namespace {

using engine::SceneObject;
using engine::UiFactory;
using engine::UiImage;
using engine::UiShape;
using glm::vec2;
using glm::vec4;

constexpr int kSortOrder = 200;  // over every other canvas
// Reference units (1080 x 1920, y up); the fingertip is at the finger element's origin.
constexpr float kCircle = 150.0f;
constexpr vec2 kFinger{74.0f, 230.0f};
constexpr vec2 kPalm{210.0f, 190.0f};
// Taken from its centre, the palm spans y -385 to -195 and the index finger -230 to 0, so the two
// overlap by 35 units and show no gap.
constexpr vec2 kPalmAt{52.0f, -290.0f};

const vec4 kSkin{1.0f, 0.86f, 0.74f, 1.0f};
const vec4 kSkinShade{0.90f, 0.72f, 0.60f, 1.0f};
const vec4 kOutline{0.36f, 0.24f, 0.20f, 1.0f};
const vec4 kNail{1.0f, 0.80f, 0.76f, 1.0f};
const vec4 kCircleFill{1.0f, 1.0f, 1.0f, 0.45f};
const vec4 kCircleRim{1.0f, 1.0f, 1.0f, 0.95f};

UiImage& Part(SceneObject& parent, const char* name, vec2 size, vec2 at, vec4 color, float radius) {
    UiImage& image = UiFactory::Image(parent, name, size, color);
    image.rectTransform()->SetAnchoredPosition(at);
    image.shape = UiShape::RoundedRect;
    image.cornerRadius = radius;
    image.raycastTarget = false;
    return image;
}

}  // namespace

ForPV_MoveFinger& BuildPromoFinger(engine::Scene& scene) {
    engine::UiCanvas& canvas = UiFactory::Canvas(scene, "PromoCanvas", kSortOrder);
    SceneObject& root = canvas.object();
    engine::UiGroupAlpha& passThrough = root.AddComponent<engine::UiGroupAlpha>();
    passThrough.blocksRaycasts = false;
    passThrough.interactable = false;

    // Starts in the middle of the screen.
    engine::UiRect& finger = UiFactory::Node(root, "Finger", vec2(kCircle));

    UiImage& circle = UiFactory::Image(finger.object(), "Circle", vec2(kCircle), kCircleFill);
    circle.shape = UiShape::Ellipse;
    circle.borderWidth = 8.0f;
    circle.borderColor = kCircleRim;
    circle.raycastTarget = false;
    engine::UiGroupAlpha& circleGroup = circle.object().AddComponent<engine::UiGroupAlpha>();
    // Invisible until the first press: FadeCircle drives this group alpha, while the 0.45 of the
    // fill stays in the colour.
    circleGroup.SetAlpha(0.0f);
    circleGroup.blocksRaycasts = false;

    // The graphic turns about the fingertip; released, it leans back.
    engine::UiRect& graphic = UiFactory::Node(finger.object(), "FingerGraphic", vec2(0.0f));
    graphic.transform().SetLocalEulerAngles({0.0f, 0.0f, ForPV_MoveFinger::kReleasedTilt});
    SceneObject& g = graphic.object();
    UiImage& palm = Part(g, "Palm", kPalm, kPalmAt, kSkin, 70.0f);
    palm.borderWidth = 6.0f;
    palm.borderColor = kOutline;
    // The quotient is a factor, not a colour: kSkin times it gives kSkinShade (green: 0.72 / 0.86
    // = 0.837).
    palm.gradientBottom = kSkinShade / kSkin;
    // Half the height down (-115) puts the top edge at the origin, the point the graphic turns
    // about; half the width as radius (37) rounds the end fully.
    UiImage& tip = Part(g, "Index", kFinger, vec2(0.0f, -kFinger.y * 0.5f), kSkin, kFinger.x * 0.5f);
    tip.borderWidth = 6.0f;
    tip.borderColor = kOutline;
    tip.gradientBottom = kSkinShade / kSkin;
    Part(g, "Nail", vec2(44.0f, 52.0f), vec2(0.0f, -36.0f), kNail, 20.0f);

    ForPV_MoveFinger& overlay = root.AddComponent<ForPV_MoveFinger>();
    // A link left empty raises no error: the component skips the step that needs it.
    overlay.canvasTrans = engine::Ref<engine::UiRect>(&canvas);
    overlay.trans_finger = engine::Ref<engine::UiRect>(&finger);
    overlay.CG_circle = engine::Ref<engine::UiGroupAlpha>(&circleGroup);
    overlay.obj_finger = engine::Ref<SceneObject>(&g);
    return overlay;
}
