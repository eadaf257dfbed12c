#pragma once
#include <gtest/gtest.h>

#include "engine/tween/TweenService.h"

// A fresh tween service installed as Current for each test; frames are stepped with chosen deltas.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() { previous_ = engine::TweenService::Install(&service); }
    ~TweenFixture() override { engine::TweenService::Install(previous_); }

    // n frames of dt seconds, with the time scale applied to the scaled delta.
    void Step(float dt, int n = 1, float timeScale = 1.0f) {
        for (int i = 0; i < n; ++i) service.Update(dt * timeScale, dt);
    }

    engine::TweenService service;

private:
    engine::TweenService* previous_ = nullptr;
};
