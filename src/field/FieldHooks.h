#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "field/SpawnGauge.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The calls of the play field into the screens, which are built on top of it. The indicator pool fills
// these in when it comes up; an empty hook does nothing.
class FieldHooks {
public:
    // A ball's floating coin text at a gate: take a coin text anchored at `_targetObj` from the indicator pool
    // (Set_TextCoinGet), split the amount with Get_CoinToUnit, colour it with Get_TextColor(_ballIndex) and set
    // the text "{0}{1}": the number in its shortest general form, then the unit (12.3K, 12K, 523).
    static inline std::function<void(engine::SceneObject& _targetObj, std::int64_t _getCoin, int _ballIndex)>
        Set_GetCoinText;
    // Set_Gauge of the indicator pool: a shown circle gauge following `_target` at `_offset`.
    static inline std::function<std::shared_ptr<SpawnGauge>(engine::Transform& _target, glm::vec3 _offset)>
        Set_Gauge;

    static void Reset() {
        Set_GetCoinText = nullptr;
        Set_Gauge = nullptr;
    }
};
