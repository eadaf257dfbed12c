#pragma once
#include "engine/scene/Component.h"
#include "engine/task/Task.h"

// Starts the field's music when the scene comes up (after a reload too), once the sound manager has read the
// stored volumes, so that it never plays at the scene's.
class FieldMusic : public engine::Component {
public:
    int index = 0;  // the music row
    void OnFirstFrame() override;

private:
    engine::Task<> StartOnceTheVolumesAreRead();
};
