#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiEventSystem.h"
#include "engine/uikit/UiFactory.h"
#include "engine/render/Screen.h"

// A runtime with one UI canvas at the reference size; frames are stepped with chosen deltas.
class UiSceneFixture : public ::testing::Test {
protected:
    UiSceneFixture() {
        engine::Screen::SetSize(1080, 1920);
        engine::UiEventSystem::Reset();
    }

    // Builds the scene: `build` gets the canvas object; creation hooks run after it returns.
    void Build(const std::function<void(engine::SceneObject& canvas)>& build) {
        runtime.LoadScene([&](engine::Scene& scene) {
            canvas = &engine::UiFactory::Canvas(scene, "Canvas");
            build(canvas->object());
        });
    }
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Step(dt);
    }

    engine::Runtime runtime;
    engine::UiCanvas* canvas = nullptr;
};
