#pragma once
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "field/CountdownText.h"
#include "field/TouchObject.h"

// A mini-island beside the island that shares its index. Once its island is open it charges over its
// cooldown and becomes ready; a tap on a ready one offers its bonus. The island registry starts Init at
// start-up and when the island opens. The base grants nothing: a tap when ready restarts the cooldown.
class MiniIslandBase : public engine::Component {
public:
    enum class state { Lock = 0, Charge = 1, Ready = 2, BuffActivate = 3 };

    state currentState = state::Lock;
    // The tap relay of the mini-island's object.
    engine::Ref<TouchObject> mTouchObject;
    // Shown exactly in Lock, and exactly in Ready.
    engine::Ref<engine::SceneObject> obj_locked;
    engine::Ref<engine::SceneObject> obj_ready;
    int miniIslandIndex = 0;  // the index of its island; key of its reward date
    float cooltime = 0.0f;    // seconds
    // Seconds left of the cooldown or of the buff.
    float timer = 0.0f;
    // The countdown text held while charging.
    std::shared_ptr<CountdownText> mUI_textTimer;
    // Offset of the indicators above the mini-island, in screen pixels.
    glm::vec3 offset{0.0f, 150.0f, 0.0f};

    // Lock while its island is closed; else Ready, or Charge with the cooldown left since the saved reward
    // date (measured between UTC instants and kept within [0, cooltime]).
    virtual engine::Task<> Init();
    virtual void SetState(state s);
    virtual void MiniLand_FirstOpen() {}
    virtual void ClickCallback();

    // The countdown text "mm : ss" of a number of seconds left (minutes not capped).
    static std::string TimeText(float seconds);

    // Taps reach ClickCallback.
    void OnCreate() override;
    // Counts the cooldown down while charging.
    void OnFrame() override;

protected:
    void ChargeStep();
};
