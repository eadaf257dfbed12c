#pragma once
#include "engine/scene/Component.h"

// A small show-and-hide base for shop pages. Nothing in the game derives from it or calls it.
class UI_ShopBase : public engine::Component {
public:
    virtual void Open();
    virtual void Close();
};
