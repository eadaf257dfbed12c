// What a scene shows, gathered into a frame description without any GL.
#include "engine/app/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/PointLight.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 45.0f;

// GoogleTest makes a new fixture for each test, so every test has its own runtime and scene.
class RenderSceneGatherTest : public ::testing::Test {
protected:
    RenderFrame Gather() {
        // Each call fills a new frame, so nothing from an earlier gather can hide a missing entry.
        RenderFrame f;
        SceneRenderer::Gather(runtime_.scene(), f);
        return f;
    }
    // Creates the object without a parent, so the position is in world space. The reference points
    // to an object that the scene keeps.
    SceneObject& Object(const std::string& name, glm::vec3 position = glm::vec3(0.0f)) {
        SceneObject& o = runtime_.scene().CreateObject(name);
        o.transform().SetPosition(position);
        return o;
    }
    Runtime runtime_;
};

TEST_F(RenderSceneGatherTest, MeshRendererFollowsItsObjectAndActivation) {
    auto material = std::make_shared<Material>();
    SceneObject& parent = Object("parent", {1, 2, 3});
    SceneObject& ball = runtime_.scene().CreateObject("ball", &parent);
    ball.transform().SetLocalPosition({0, 1, 0});
    ball.transform().SetLocalScale(glm::vec3(0.5f));
    auto& r = ball.AddComponent<MeshRenderer>(Primitives::Shared(Primitives::Shape::Sphere), material, true);
    runtime_.Step(kFrame);

    RenderFrame f = Gather();
    ASSERT_EQ(f.meshes.size(), 1u);
    EXPECT_EQ(f.meshes[0].mesh, Primitives::Shared(Primitives::Shape::Sphere).get());
    EXPECT_EQ(f.meshes[0].material, material.get());
    EXPECT_TRUE(f.meshes[0].blobShadow);
    // The last column of the matrix is the translation: parent (1, 2, 3) plus local offset (0, 1,
    // 0) gives (1, 3, 3). The ball's own scale of 0.5 does not shrink that offset; it shows up in
    // the first diagonal element below.
    EXPECT_EQ(glm::vec3(f.meshes[0].model[3]), glm::vec3(1, 3, 3));
    EXPECT_FLOAT_EQ(f.meshes[0].model[0][0], 0.5f);

    parent.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(glm::vec3(Gather().meshes[0].model[3]), glm::vec3(0, 1, 0)) << "world transform read at gather";

    const struct {
        const char* name;
        // Each change needs an undo that restores the full state, because the next case starts
        // from a visible ball. The lambdas hold references to the objects above, so the table may
        // not outlive them.
        std::function<void()> change, undo;
    } hidden[] = {
        {"parent inactive", [&] { parent.SetActive(false); }, [&] { parent.SetActive(true); }},
        {"object inactive", [&] { ball.SetActive(false); }, [&] { ball.SetActive(true); }},
        {"renderer disabled", [&] { r.SetEnabled(false); }, [&] { r.SetEnabled(true); }},
        {"no mesh", [&] { r.SetMesh(nullptr); }, [&] { r.SetMesh(Primitives::Shared(Primitives::Shape::Sphere)); }},
    };
    for (const auto& h : hidden) {
        SCOPED_TRACE(h.name);
        // No step runs between change and gather, so a switch has to take effect at once.
        h.change();
        EXPECT_TRUE(Gather().meshes.empty());
        h.undo();
        EXPECT_EQ(Gather().meshes.size(), 1u);
    }
    ball.Destroy();
    // The gather is checked after a step, because a destroyed object is only freed at the end of
    // the frame.
    runtime_.Step(kFrame);
    EXPECT_TRUE(Gather().meshes.empty());
}

TEST_F(RenderSceneGatherTest, MainCameraIsTheTaggedOneElseTheFirst) {
    SceneObject& first = Object("first", {1, 0, 0});
    first.AddComponent<Camera>().SetFieldOfView(40.0f);
    SceneObject& tagged = Object("tagged", {2, 0, 0});
    auto& main = tagged.AddComponent<Camera>();
    main.SetFieldOfView(70.0f);
    main.SetBackgroundColor({0.1f, 0.2f, 0.3f, 1.0f});
    runtime_.Step(kFrame);

    // Neither camera carries the tag yet, so the one created first wins.
    EXPECT_EQ(Camera::Main(), first.GetComponent<Camera>());
    EXPECT_FLOAT_EQ(Gather().camera.fieldOfView, 40.0f);

    // The tag is set long after the camera was added and no step follows, so the lookup has to see
    // the current tag.
    tagged.SetTag(Camera::kMainTag);
    EXPECT_EQ(Camera::Main(), &main);
    RenderFrame f = Gather();
    EXPECT_FLOAT_EQ(f.camera.fieldOfView, 70.0f);
    EXPECT_EQ(f.camera.position, glm::vec3(2, 0, 0));
    EXPECT_EQ(f.camera.background, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));

    // An inactive object takes its camera out of the choice even when tagged, and the choice falls
    // back to the untagged one. With both inactive the result is null, which callers have to
    // expect.
    tagged.SetActive(false);
    EXPECT_EQ(Camera::Main(), first.GetComponent<Camera>());
    first.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderSceneGatherTest, CameraProjectsAgainstTheScreenSize) {
    Screen::SetSize(540, 960);
    SceneObject& o = Object("camera", {0, 0, -10});
    auto& cam = o.AddComponent<Camera>();
    runtime_.Step(kFrame);
    // The origin lies straight ahead of the camera, so it lands in the middle of the screen: 540 /
    // 2 = 270 and 960 / 2 = 480. The third value is the distance in front of the camera, from z =
    // -10 to 0.
    const glm::vec3 s = cam.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 270.0f, 1e-3f);
    EXPECT_NEAR(s.y, 480.0f, 1e-3f);
    EXPECT_NEAR(s.z, 10.0f, 1e-4f);
    // The way back: the middle pixel gives a ray straight along +z.
    const Ray ray = cam.ScreenPointToRay({270.0f, 480.0f});
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-5f);
}

TEST_F(RenderSceneGatherTest, LightsFollowTheirSwitchesAndTintTheAmbient) {
    SceneObject& sun = Object("sun");
    auto& light = sun.AddComponent<DirectionalLight>();
    light.SetColor({1.0f, 0.5f, 0.5f, 1.0f});
    light.SetIntensity(0.5f);
    light.SetAmbient({0.4f, 0.4f, 0.4f}, {0.2f, 0.2f, 0.2f});
    sun.transform().SetEulerAngles({90, 0, 0});  // forward turned to straight down
    SceneObject& lamp = Object("lamp", {1, 2, 3});
    auto& point = lamp.AddComponent<PointLight>();
    point.SetIntensity(2.0f);
    point.SetRange(4.0f);
    runtime_.Step(kFrame);

    RenderFrame f = Gather();
    ASSERT_TRUE(f.hasDirectionalLight);
    EXPECT_NEAR(f.directionalLight.direction.y, -1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(f.directionalLight.intensity, 0.5f);
    // The ambient is multiplied by the light's colour and intensity: red 0.4 * 1.0 * 0.5 = 0.2,
    // green 0.4 * 0.5 * 0.5 = 0.1.
    EXPECT_NEAR(f.ambientSky.r, 0.2f, 1e-6f);
    EXPECT_NEAR(f.ambientSky.g, 0.1f, 1e-6f);
    ASSERT_EQ(f.pointLights.size(), 1u);
    EXPECT_EQ(f.pointLights[0].position, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(f.pointLights[0].intensity, 2.0f);
    EXPECT_FLOAT_EQ(f.pointLights[0].range, 4.0f);
    EXPECT_TRUE(point.isActiveAndEnabled());

    point.SetEnabled(false);
    EXPECT_FALSE(point.isActiveAndEnabled());
    EXPECT_TRUE(Gather().pointLights.empty());
    point.SetEnabled(true);
    point.SetIntensity(0.0f);
    EXPECT_TRUE(Gather().pointLights.empty()) << "a lamp tweened to 0 adds nothing";
    sun.SetActive(false);
    EXPECT_FALSE(Gather().hasDirectionalLight);
}

TEST_F(RenderSceneGatherTest, BeyondTheLightLimitTheNearestLampsCount) {
    Object("camera").AddComponent<Camera>();
    // Lamps are created from the farthest inwards, at z = 40, 39, 38 and so on, with the camera at
    // the origin. The four too many are those at 40 to 37, so the kept ones lie at 36 or nearer.
    // Keeping the lamps in creation order would fail here.
    for (int i = 0; i < RenderFrame::kMaxPointLights + 4; ++i)
        Object("lamp", {0, 0, static_cast<float>(40 - i)}).AddComponent<PointLight>();
    runtime_.Step(kFrame);
    RenderFrame f = Gather();
    ASSERT_EQ(f.pointLights.size(), static_cast<std::size_t>(RenderFrame::kMaxPointLights));
    for (const auto& l : f.pointLights) EXPECT_LE(l.position.z, 40.0f - 4.0f);
}

TEST_F(RenderSceneGatherTest, TextsAndParticles) {
    SceneObject& label = Object("label", {0, 3, 0});
    label.transform().SetLocalScale(glm::vec3(2.0f));
    auto& text = label.AddComponent<WorldText>("x2", 0.5f);
    text.SetColor({1, 1, 0, 1});
    // An empty text yields no entry, which is why the gather below finds just one.
    Object("empty label").AddComponent<WorldText>("");

    ParticleEmitter::Settings s;
    s.burstCount = 5;
    SceneObject& fx = Object("fx", {0, 1, 0});
    auto& burst = fx.AddComponent<ParticleBurst>(s);
    runtime_.Step(kFrame);

    RenderFrame f = Gather();
    ASSERT_EQ(f.texts.size(), 1u);
    EXPECT_EQ(f.texts[0].text, "x2");
    EXPECT_EQ(f.texts[0].position, glm::vec3(0, 3, 0));
    EXPECT_FLOAT_EQ(f.texts[0].size, 1.0f) << "size times the object's scale";
    EXPECT_EQ(f.texts[0].color, glm::vec4(1, 1, 0, 1));
    // Without the second constructor argument the burst stays idle until Play is called.
    EXPECT_TRUE(f.particles.empty());

    burst.Play();
    EXPECT_TRUE(burst.isPlaying());
    // Play alone marks the burst as playing; the five particles are looked for after a step has
    // run.
    runtime_.Step(kFrame);
    EXPECT_EQ(Gather().particles.size(), 5u);

    fx.SetActive(false);
    EXPECT_FALSE(burst.isPlaying()) << "switching the object off stops it";
    EXPECT_TRUE(Gather().particles.empty());
}

TEST_F(RenderSceneGatherTest, ParticleBurstCanPlayWhenEnabled) {
    ParticleEmitter::Settings s;
    s.burstCount = 3;
    SceneObject& fx = Object("fx");
    // The second argument makes the burst start by itself, so no call to Play follows.
    fx.AddComponent<ParticleBurst>(s, true);
    runtime_.Step(kFrame);
    runtime_.Step(kFrame);
    EXPECT_TRUE(fx.GetComponent<ParticleBurst>()->isPlaying());
    EXPECT_EQ(Gather().particles.size(), 3u);
}

}  // namespace
}  // namespace engine
