#include "ui/hud/UI_zoomSlider.h"

#include "field/CameraManager.h"

// The slider's value is set without its change notification: the notification would zoom the camera to the
// same rate once more at once, cutting the animated zoom of a button short.
void UI_zoomSlider::Show(float _rate) {
    if (engine::UiSlider* slider = zoomSlider.get()) slider->SetValueWithoutNotify(1.0f - _rate);
}

void UI_zoomSlider::OnFirstFrame() {
    if (CameraManager* camera = CameraManager::Inst()) Show(camera->Get_ZoomValueNow());
}

void UI_zoomSlider::Step(float _deltaRate) {
    if (CameraManager* camera = CameraManager::Inst()) Show(camera->ZoomChangeDeltaRate(_deltaRate));
}

void UI_zoomSlider::CallBack_ZoomIn() { Step(-0.1f); }

void UI_zoomSlider::CallBack_ZoomOut() { Step(0.1f); }

void UI_zoomSlider::CallBack_SliderValueChange() {
    CameraManager* camera = CameraManager::Inst();
    engine::UiSlider* slider = zoomSlider.get();
    if (camera && slider) camera->ZoomChange(1.0f - slider->value());
}
