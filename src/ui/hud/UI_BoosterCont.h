#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiImage.h"

// A booster's widget in the header: the on or off look and the bar of the booster's remaining time, both
// set by the booster manager, and the buttons that start a booster through the reward gate.
class UI_BoosterCont : public engine::Component {
public:
    // Fill: the booster's remaining share of its time.
    engine::Ref<engine::UiImage> image_timeSlider;
    // Shown while the booster runs, and while it does not.
    engine::Ref<engine::SceneObject> obj_boosterON;
    engine::Ref<engine::SceneObject> obj_boosterOff;

    // Starts off.
    void OnFirstFrame() override;

    void Initialize(bool _isBoosterON);
    void SliderRateMod(float _rate);

    // Each starts its booster through the reward gate; a tap while that booster runs does nothing.
    void OnClickCallBack_Booster_BallGene();
    void OnClickCallBack_Booster_BallValue();
    void OnClickCallBack_Booster_BallSize();
};
