#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiText.h"

// A value and its next value with a level-up mark. Nothing in the game uses it.
class UI_EnhanceParamUnit : public engine::Component {
public:
    enum class ParameterType { Level = 0, Generate = 1, Value = 2, Space = 3, Speed = 4, Size = 5, Rate = 6, GateState = 7 };

    ParameterType type = ParameterType::Level;
    engine::Ref<engine::UiText> tmp_param;
    engine::Ref<engine::UiText> tmp_paramNext;
    engine::Ref<engine::SceneObject> obj_levelUp;

    // Shows the unit with both texts; the level-up mark only when asked.
    void SetParameter(const std::string& _value, const std::string& _valueNext, bool _isPlayEffect);
};
