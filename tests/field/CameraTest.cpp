#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/camera/FollowRig.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "field/CameraManager.h"
#include "field/CameraTargetCont.h"
#include "field/TouchCont.h"
#include "field/TouchObject.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

// The camera set-up of the play field: touch reader, free-move target, camera, rig and manager, in
// that order (the touch reader runs before the target within a frame).
struct CameraRig {
    Runtime runtime;
    PhysicsSystem physics{runtime};
    InputSystem input{runtime};
    TouchCont* touch = nullptr;
    CameraTargetCont* target = nullptr;
    Camera* camera = nullptr;
    FollowRig* rig = nullptr;
    CameraManager* manager = nullptr;
    bool overUi = false;

    explicit CameraRig(glm::vec3 targetStart = glm::vec3(0.0f)) {
        Input::Reset();
        Input::SetPointerOverUiHook([this](std::int64_t) { return overUi; });
        runtime.LoadScene([&](Scene& s) {
            touch = &s.CreateObject("touch").AddComponent<TouchCont>();
            SceneObject& t = s.CreateObject("target");
            t.transform().SetLocalPosition(targetStart);
            target = &t.AddComponent<CameraTargetCont>();
            target->moveSpeed = 0.1f;
            target->moveLimit_max = {10, 0, 10};
            target->moveLimit_min = {-10, 0, -10};
            SceneObject& c = s.CreateObject("camera");
            c.SetTag(Camera::kMainTag);
            camera = &c.AddComponent<Camera>();
            rig = &s.CreateObject("rig").AddComponent<FollowRig>();
            rig->follow = Ref<SceneObject>(t);
            rig->followOffset = {0, 10, -10};
            rig->lensFieldOfView = 50.0f;
            manager = &s.CreateObject("manager").AddComponent<CameraManager>();
            manager->freeMoveTargetCont = Ref<CameraTargetCont>(target);
            manager->VC_1 = Ref<FollowRig>(rig);
            manager->zoomBase = 60.0f;
            manager->zoom_min = 40.0f;
            manager->zoom_max = 80.0f;
        });
    }
    ~CameraRig() { Input::Reset(); }

    glm::vec3 at() const { return target->transform().localPosition(); }
    void Frame() { runtime.Step(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

void ExpectVec(glm::vec3 actual, glm::vec3 expected, int line) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << "line " << line;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << "line " << line;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << "line " << line;
}

}  // namespace

TEST(CameraTest, CreationAndRigFollowsTargetInLateStage) {
    CameraRig r;
    EXPECT_EQ(CameraManager::Inst(), r.manager);
    EXPECT_EQ(TouchCont::Inst(), r.touch);
    EXPECT_EQ(r.manager->zoomValue, 60.0f);
    EXPECT_EQ(r.manager->zoomRate, 0.0f);
    EXPECT_EQ(r.manager->zoomRate_forUI(), 1.0f);
    EXPECT_EQ(r.manager->delta(), 40.0f);
    EXPECT_EQ(r.rig->lensFieldOfView, 50.0f);  // the lens keeps the scene's value at creation
    EXPECT_NEAR(r.manager->Get_ZoomValueNow(), 0.5f, 1e-6f);
    r.Frame();
    ExpectVec(r.camera->transform().position(), {0, 10, -10}, __LINE__);
    EXPECT_EQ(r.camera->fieldOfView(), 50.0f);
    // A second manager or touch reader removes itself.
    auto& second = r.runtime.scene().CreateObject("again").AddComponent<CameraManager>();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(CameraManager::Inst(), r.manager);
}

TEST(CameraTest, ZoomButtonsAndSlider) {
    struct Step {
        enum { Set, Delta } op;
        float value;
        float rate;  // zoomRate after it
        float fov;   // zoomValue after it
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"zoom in at rate 0 stays at 0", {{Step::Delta, -0.1f, 0.0f, 40.0f}}},
        {"first zoom out gives 0.1 whatever was shown", {{Step::Delta, 0.1f, 0.1f, 44.0f}}},
        {"zoom out at rate 1 stays at 1", {{Step::Set, 1.0f, 1.0f, 80.0f}, {Step::Delta, 0.1f, 1.0f, 80.0f}}},
        {"slider past the end", {{Step::Set, 1.5f, 1.5f, 80.0f}, {Step::Delta, -0.1f, 1.0f, 80.0f}}},
        {"slider below 0", {{Step::Set, -0.5f, -0.5f, 40.0f}, {Step::Delta, 0.1f, 0.0f, 40.0f}}},
        {"slider then steps", {{Step::Set, 0.5f, 0.5f, 60.0f}, {Step::Delta, 0.1f, 0.6f, 64.0f},
                               {Step::Delta, -0.1f, 0.5f, 60.0f}}},
    };
    for (const Case& c : cases) {
        CameraRig r;
        for (const Step& s : c.steps) {
            if (s.op == Step::Set) {
                r.manager->ZoomChange(s.value);
                EXPECT_EQ(r.rig->lensFieldOfView, s.fov) << c.name;  // at once
            } else {
                EXPECT_NEAR(r.manager->ZoomChangeDeltaRate(s.value), s.rate, 1e-6f) << c.name;
            }
            EXPECT_NEAR(r.manager->zoomRate, s.rate, 1e-6f) << c.name;
            EXPECT_NEAR(r.manager->zoomValue, s.fov, 1e-4f) << c.name;
            EXPECT_NEAR(r.manager->zoomRate_forUI(), 60.0f / s.fov, 1e-5f) << c.name;
            EXPECT_NEAR(r.manager->Get_ZoomValueNow(), (s.fov - 40.0f) / 40.0f, 1e-5f) << c.name;
        }
    }
}

TEST(CameraTest, ZoomStepEasesTheLensOverHalfASecond) {
    CameraRig r;
    r.manager->ZoomChange(0.0f);  // lens at 40
    r.manager->ZoomChangeDeltaRate(0.5f);
    EXPECT_EQ(r.rig->lensFieldOfView, 40.0f);
    EXPECT_NEAR(r.manager->zoomRate_forUI(), 1.0f, 1e-6f);  // 60 / 60, before the lens moved
    r.Frames(12);
    EXPECT_GT(r.rig->lensFieldOfView, 40.0f);
    EXPECT_LT(r.rig->lensFieldOfView, 60.0f);
    r.Frames(14);
    EXPECT_NEAR(r.rig->lensFieldOfView, 60.0f, 1e-4f);
    EXPECT_NEAR(r.camera->fieldOfView(), 60.0f, 1e-4f);
    // The game speed speeds the zoom up too.
    Time::SetTimeScale(2.0f);
    r.manager->ZoomChangeDeltaRate(-0.5f);
    r.Frames(13);
    EXPECT_NEAR(r.rig->lensFieldOfView, 40.0f, 1e-4f);
    Time::SetTimeScale(1.0f);
}

// Lock and release: the lens shows the base view after the release; the zoom state stays as stored.
TEST(CameraTest, LockAndRelease) {
    CameraRig r;
    r.Frame();
    r.manager->ZoomChange(0.25f);  // 50 degrees
    r.manager->CameraTargetToIsland({3, 0, 4});
    EXPECT_EQ(r.manager->currentState, CameraManager::CameraState::Locked);
    EXPECT_EQ(r.rig->lensFieldOfView, 60.0f);
    ExpectVec(r.at(), {3, 0, 4}, __LINE__);
    // Dragging while locked moves nothing.
    Input::Press({100, 100});
    r.Frame();
    Input::Move({150, 180});
    r.Frames(3);
    ExpectVec(r.at(), {3, 0, 4}, __LINE__);
    ExpectVec(r.camera->transform().position(), {3, 10, -6}, __LINE__);
    // Locking again just moves the target.
    r.manager->CameraTargetToIsland({-2, 0, 1});
    ExpectVec(r.at(), {-2, 0, 1}, __LINE__);
    Input::Release({150, 180});
    r.Frame();

    r.manager->CameraTargetToFreeObejct();
    EXPECT_EQ(r.manager->currentState, CameraManager::CameraState::Free);
    EXPECT_EQ(r.rig->follow.get(), &r.target->object());
    EXPECT_EQ(r.rig->lensFieldOfView, 60.0f);
    EXPECT_NEAR(r.manager->zoomRate_forUI(), 60.0f / 50.0f, 1e-6f);
    EXPECT_NEAR(r.manager->ZoomChangeDeltaRate(0.25f), 0.5f, 1e-6f);
    EXPECT_NEAR(r.manager->zoomRate_forUI(), 1.0f, 1e-6f);

    // The lock position was inside the limits: panning continues from it.
    Input::Press({100, 100});
    r.Frame();
    Input::Move({110, 100});
    r.Frame();
    ExpectVec(r.at(), {-2.0f - 0.2f, 0, 1}, __LINE__);
}

// A drag: the press frame leaves the delta; the first held frame measures from the press; moving onto
// the UI keeps the last delta each frame; the release clears it.
TEST(CameraTest, DragDeltaAndUi) {
    CameraRig r;
    r.Frame();
    r.touch->prePosiForDelta = {5, 0, 0};  // as left by something earlier
    struct Frame {
        enum { Press, Move, Release, None } op;
        glm::vec2 pointer;
        bool ui;
        glm::vec3 delta;  // prePosiForDelta after the frame
        glm::vec3 at;     // target after the frame
    } frames[] = {
        {Frame::Press, {100, 100}, false, {5, 0, 0}, {-0.1f, 0, 0}},  // the old delta moves it once more
        {Frame::Move, {110, 120}, false, {10, 0, 20}, {-0.3f, 0, -0.4f}},
        {Frame::None, {110, 120}, false, {0, 0, 0}, {-0.3f, 0, -0.4f}},
        {Frame::Move, {140, 120}, true, {0, 0, 0}, {-0.3f, 0, -0.4f}},  // onto the UI: the last delta (0) stays
        {Frame::Move, {150, 120}, false, {10, 0, 0}, {-0.5f, 0, -0.4f}},
        {Frame::Move, {170, 120}, true, {10, 0, 0}, {-0.7f, 0, -0.4f}},  // keeps moving by the last delta
        {Frame::None, {170, 120}, true, {10, 0, 0}, {-0.9f, 0, -0.4f}},
        {Frame::Release, {170, 120}, true, {0, 0, 0}, {-0.9f, 0, -0.4f}},
        {Frame::None, {170, 120}, false, {0, 0, 0}, {-0.9f, 0, -0.4f}},
        // A drag that starts over the UI moves nothing.
        {Frame::Press, {300, 300}, true, {0, 0, 0}, {-0.9f, 0, -0.4f}},
        {Frame::Move, {350, 300}, true, {0, 0, 0}, {-0.9f, 0, -0.4f}},
        {Frame::Release, {350, 300}, true, {0, 0, 0}, {-0.9f, 0, -0.4f}},
    };
    int i = 0;
    for (const Frame& f : frames) {
        r.overUi = f.ui;
        switch (f.op) {
            case Frame::Press: Input::Press(f.pointer); break;
            case Frame::Move: Input::Move(f.pointer); break;
            case Frame::Release: Input::Release(f.pointer); break;
            case Frame::None: break;
        }
        r.Frame();
        ExpectVec(r.touch->prePosiForDelta, f.delta, 1000 + i);
        ExpectVec(r.at(), f.at, 2000 + i);
        ++i;
    }
    EXPECT_EQ(r.touch->prevPos, glm::vec3(0.0f));
    EXPECT_EQ(r.touch->timer, 0.0f);
}

TEST(CameraTest, HeldTimerRunsOnScaledTime) {
    CameraRig r;
    Input::Press({10, 10});
    r.Frame();
    EXPECT_EQ(r.touch->timer, 0.0f);
    r.Frames(5);
    EXPECT_NEAR(r.touch->timer, 5 * kFrame, 1e-6f);
    Time::SetTimeScale(0.0f);
    r.Frames(5);
    EXPECT_NEAR(r.touch->timer, 5 * kFrame, 1e-6f);
    Time::SetTimeScale(1.0f);
}

// The first frame only stores the start: no clamp and no drag, however far out it starts or whatever delta
// is waiting; moving starts on the next frame.
TEST(CameraTest, TheTargetStaysStillOnItsFirstFrame) {
    struct Case {
        const char* name;
        glm::vec3 start;
        glm::vec3 waitingDelta;  // the touch reader's delta before the first frame
        glm::vec3 second;        // position after the second frame
    } cases[] = {
        {"beyond the z limit", {1, 0, 15}, {0, 0, 0}, {1, 0, 10}},
        {"beyond the x limit", {-12, 0, 0}, {0, 0, 0}, {-10, 0, 0}},
        {"inside with a drag waiting", {2, 0, 3}, {10, 0, -5}, {2.0f - 0.2f, 0, 3.0f + 0.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig r(c.start);
        r.touch->prePosiForDelta = c.waitingDelta;
        EXPECT_FALSE(r.target->isInitialized);
        r.Frame();
        EXPECT_TRUE(r.target->isInitialized);
        ExpectVec(r.at(), c.start, __LINE__);
        ExpectVec(r.target->setPosi, c.start, __LINE__);
        r.touch->prePosiForDelta = c.waitingDelta;
        r.Frame();
        ExpectVec(r.at(), c.second, __LINE__);
    }
}

// The limits: one rule per frame, z before x; the other components take the stored setPosi.
TEST(CameraTest, MoveLimitsClampBackOneComponentPerFrame) {
    struct Case {
        const char* name;
        glm::vec3 start;                 // local position at the first frame (stored in setPosi)
        std::vector<glm::vec3> frames;   // position after each frame after the first
    } cases[] = {
        {"beyond z and x: z first, then x", {12, 0, 15}, {{12, 0, 10}, {10, 0, 10}, {10, 0, 10}}},
        {"below both", {-11, 0, -12}, {{-11, 0, -10}, {-10, 0, -10}}},
        {"x only", {10.5f, 0, 0}, {{10, 0, 0}, {10, 0, 0}}},
        {"exactly on the limit is inside", {10, 0, -10}, {{10, 0, -10}}},
    };
    for (const Case& c : cases) {
        CameraRig r(c.start);
        r.Frame();
        int i = 0;
        for (glm::vec3 expected : c.frames) {
            r.Frame();
            ExpectVec(r.at(), expected, 100 * i++);
        }
    }
    // Locked outside the limits: the first free frame clamps one component and puts the others back
    // at the stored (pre-lock) values.
    CameraRig r({1, 0, 2});
    r.Frame();
    r.manager->CameraTargetToIsland({20, 0, 30});
    r.Frame();
    ExpectVec(r.at(), {20, 0, 30}, __LINE__);
    r.manager->CameraTargetToFreeObejct();
    r.Frame();
    ExpectVec(r.at(), {1, 0, 10}, __LINE__);
    r.Frame();
    ExpectVec(r.at(), {1, 0, 10}, __LINE__);  // inside again; no drag
}

TEST(CameraTest, ZoomWithEqualLimitsIsADataError) {
    CameraRig r;
    r.manager->zoom_min = r.manager->zoom_max = 60.0f;
    LogCapture log;
    EXPECT_EQ(r.manager->Get_ZoomValueNow(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

namespace {
class ClickBox : public Component {};
}  // namespace

// A tap on the object reaches every listener of its TouchObject; without listeners nothing happens.
TEST(CameraTest, TouchObjectRelaysClicks) {
    CameraRig r;
    r.input.screenRay = [](glm::vec2 p) -> std::optional<Ray> { return Ray{{p.x / 100.0f, p.y / 100.0f, 10}, {0, 0, -1}}; };
    TouchObject* relay = nullptr;
    TouchObject* silent = nullptr;
    {
        Scene::BuildScope scope(r.runtime.scene());
        SceneObject& a = r.runtime.scene().CreateObject("island");
        a.transform().SetPosition({1, 1, 0});
        a.AddComponent<BoxCollider>();
        relay = &a.AddComponent<TouchObject>();
        SceneObject& b = r.runtime.scene().CreateObject("rock");
        b.transform().SetPosition({3, 1, 0});
        b.AddComponent<BoxCollider>();
        silent = &b.AddComponent<TouchObject>();
    }
    int scene = 0, code = 0;
    std::vector<int> order;
    relay->ev_click.AddListener([&] { order.push_back(2); ++code; });
    relay->ev_click.AddSceneListener([&] { order.push_back(1); ++scene; });
    auto tap = [&](glm::vec2 p) {
        Input::Press(p);
        r.Frame();
        Input::Release(p);
        r.Frame();
    };
    tap({100, 100});
    EXPECT_EQ(scene, 1);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    tap({300, 100});
    EXPECT_EQ(silent->ev_click.ListenerCount(), 0u);
    EXPECT_EQ(scene + code, 2);
}
