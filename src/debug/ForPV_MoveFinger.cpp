/*
 * Each frame turns the pointer's screen position into a point on the canvas, applies the axis
 * locks and moves the finger there. A press or a release then starts two tweens, one for the tilt
 * and one for the circle's alpha, which run on over the following frames.
 */
#include "debug/ForPV_MoveFinger.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

void ForPV_MoveFinger::OnFirstFrame() {
    if (engine::UiRect* finger = trans_finger.get()) InitialPosition = finger->transform().localPosition();
}

void ForPV_MoveFinger::OnFrame() {
    screenPoint = engine::Input::pointerPosition();
    if (engine::UiRect* canvas = canvasTrans.get()) {
        glm::vec2 local{0.0f};
        // When the conversion fails, ToPosition keeps its last value and the finger stays where it
        // was.
        if (canvas->ScreenPointToLocal(screenPoint, local)) ToPosition = local;
    }
    // The locks come after the conversion, which would otherwise overwrite them.
    if (flag_x_Lock) ToPosition.x = InitialPosition.x;
    if (flag_y_Lock) ToPosition.y = InitialPosition.y;
    if (engine::UiRect* finger = trans_finger.get())
        finger->transform().SetLocalPosition(glm::vec3(ToPosition.x, ToPosition.y, 0.0f));

    if (engine::Input::pointerDown()) {
        RotateFinger(0.0f);
        FadeCircle(1.0f);
    } else if (engine::Input::pointerUp()) {
        RotateFinger(kReleasedTilt);
        FadeCircle(0.0f);
    }
}

// A new tween never stops one still running: the later one writes last and ends last.
void ForPV_MoveFinger::RotateFinger(float degreesZ) {
    engine::SceneObject* finger = obj_finger.get();
    if (!finger) return;
    // The lambdas outlive this call, so they hold a Ref and test it at each use instead of keeping
    // the raw pointer.
    const engine::Ref<engine::SceneObject> f(finger);
    engine::Tweens::Rotate([f] { return f ? f->transform().localEulerAngles() : glm::vec3(0.0f); },
                           [f](glm::vec3 degrees) {
                               if (f) f->transform().SetLocalEulerAngles(degrees);
                           },
                           glm::vec3(0.0f, 0.0f, degreesZ), kRotateSeconds)
        .SetLink(finger->Watch());
}

void ForPV_MoveFinger::FadeCircle(float alpha) {
    engine::UiGroupAlpha* circle = CG_circle.get();
    if (!circle) return;
    const engine::Ref<engine::UiGroupAlpha> cg(circle);
    // Starts from the alpha of the moment, so a release during the fade-in does not jump to full
    // first.
    engine::Tweens::To<float>([cg] { return cg ? cg->alpha() : 0.0f; },
                              [cg](float a) {
                                  if (cg) cg->SetAlpha(a);
                              },
                              alpha, kFadeSeconds)
        .SetLink(circle->Watch());
}
