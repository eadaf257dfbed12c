#pragma once
#include "engine/event/Event.h"
#include "engine/scene/Component.h"

// Relays a click or tap on its scene object to `ev_click`.
class TouchObject : public engine::Component {
public:
    engine::Event<> ev_click;

    void OnClick() override { ev_click.Invoke(); }
};
