#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiEventSystem.h"
#include "engine/uikit/UiFactory.h"
#include "engine/render/Screen.h"

// A runtime and a screen of 1080x1920 pixels; UI trees are built with UiFactory.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine::Screen::SetSize(1080, 1920);
        engine::UiEventSystem::Reset();
    }
    ~UiFixture() override { engine::Screen::SetSize(1080, 1920); }

    // Builds under a fresh canvas; creation hooks run after `build` returns.
    engine::UiCanvas& Build(const std::function<void(engine::SceneObject& canvas)>& build, int sortOrder = 0) {
        engine::UiCanvas* made = nullptr;
        engine::Scene::BuildScope scope(runtime.scene());
        made = &engine::UiFactory::Canvas(runtime.scene(), "Canvas", sortOrder);
        build(made->object());
        return *made;
    }

    engine::Runtime runtime;
};
