/*
 * Activates the unit, writes the current and the next value, and skips whichever widget reference
 * is not set.
 */
#include "ui/enhance/UI_EnhanceParamUnit.h"

void UI_EnhanceParamUnit::SetParameter(const std::string& _value, const std::string& _valueNext, bool _isPlayEffect) {
    object().SetActive(true);
    if (engine::UiText* t = tmp_param.get()) t->SetText(_value);
    if (engine::UiText* t = tmp_paramNext.get()) t->SetText(_valueNext);
    if (engine::SceneObject* mark = obj_levelUp.get()) mark->SetActive(_isPlayEffect);
}
