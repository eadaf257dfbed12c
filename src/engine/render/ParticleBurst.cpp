#include "engine/render/ParticleBurst.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

ParticleBurst::~ParticleBurst() { RenderRegistry<ParticleBurst>::Remove(this); }

void ParticleBurst::OnEnable() {
    RenderRegistry<ParticleBurst>::Add(this);
    if (playOnEnable_) Play();
}

void ParticleBurst::OnDisable() {
    RenderRegistry<ParticleBurst>::Remove(this);
    emitter_.Stop(true);
}

void ParticleBurst::OnFrame() {
    // An idle burst (most of the balls' removal effects) stays idle until played: the frame loop passes it
    // by until then.
    if (!emitter_.IsPlaying() && emitter_.AliveCount() == 0) {
        PauseFrameHook(true);
        return;
    }
    emitter_.Step(Time::deltaTime(), transform().LocalToWorld());
}

}  // namespace engine
