#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

// A trigger that puts whatever enters it at the place of targetPosi; its velocity is kept.
class WarpArea : public engine::Component {
public:
    engine::Ref<engine::SceneObject> targetPosi;

    void OnTriggerEnter(engine::Collider& other) override;
};
