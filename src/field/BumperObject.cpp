/*
 * Pushes a ball along the line from the bumper's centre to its own, then replays a squash
 * sequence. The sequence is built on the first hit from the scale stored on the first frame, and
 * is kept for later hits.
 */
#include "field/BumperObject.h"

#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "field/FieldContact.h"

void BumperObject::OnFirstFrame() { initialScale = transform().localScale(); }

void BumperObject::OnCollisionEnter(engine::Collider& other) {
    ISpeedUp* ball = FieldContact::SpeedUpOf(other);
    if (!ball) return;
    glm::vec3 d = FieldContact::BodyObject(other).transform().position() - transform().position();
    const float length = glm::length(d);
    // Centres that almost coincide give no direction, so the push is zero and a division by zero
    // is avoided.
    d = length > 1e-5f ? d / length : glm::vec3(0.0f);
    // A cap of -1 means the knock applies at any ball speed.
    ball->AddForce(d * setSpeedRate, -1.0f);
    PlaySquash();
}

void BumperObject::PlaySquash() {
    if (!seq_bumper.IsActive()) {
        if (animSize == 0.0f) {
            engine::Log::Error("BumperObject " + object().name() + ": animSize is 0");
            return;
        }
        engine::Ref<engine::SceneObject> self(&object());
        auto scaleTo = [self](glm::vec3 end, float duration) {
            return engine::Tweens::To<glm::vec3>(
                       [self] { return self ? self->transform().localScale() : glm::vec3(1.0f); },
                       [self](glm::vec3 s) {
                           if (self) self->transform().SetLocalScale(s);
                       },
                       end, duration)
                .SetLink(self->Watch());
        };
        seq_bumper = engine::Tweens::NewSequence();
        // With animSize 1.25 the scale goes to 1.25, 0.8, 1.25 and back to 1 times the initial
        // one, in 0.3 s at the default duration.
        seq_bumper.Append(scaleTo(initialScale * animSize, animDuration * 0.5f))
            .Append(scaleTo(initialScale / animSize, animDuration))
            .Append(scaleTo(initialScale * animSize, animDuration))
            .Append(scaleTo(initialScale, animDuration * 0.5f));
        // Without SetAutoKill(false) the finished sequence would be discarded and could not be
        // restarted on the next hit.
        seq_bumper.SetAutoKill(false).SetLink(object().Watch()).Pause();
    }
    seq_bumper.Restart();
}
