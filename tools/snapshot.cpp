// Runs the main scene off-screen for a number of seconds of game time at a fixed frame delta and
// a fixed seed, as fast as it can, and writes the last frame as PNG.
//   snapshot SECONDS OUT.png [SCREEN] [WIDTHxHEIGHT]
// SCREEN names a screen to open before the last frame (see kScreens). The run uses a fresh store in a
// temporary folder, so it starts a new game and never touches the player's save.
#include "engine/app/GameHost.h"
#include "engine/app/Runtime.h"
#include "engine/app/Window.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/PointLight.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/DeviceStore.h"
#include "engine/time/Time.h"
#include "core/GameWatcher.h"
#include "field/BallCont.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

constexpr float kFrameDelta = 1.0f / 45.0f;
constexpr std::uint64_t kSeed = 20240101;

// ---- demo scene of primitives, until the main scene is built in src/scene ----

engine::MaterialPtr MakeMaterial(glm::vec3 rgb, float specular = 0.25f, float rim = 0.2f) {
    auto m = std::make_shared<engine::Material>();
    m->color = glm::vec4(rgb, 1.0f);
    m->specular = specular;
    m->rim = rim;
    return m;
}

// Rolls down the slope of the demo field and starts again at the top.
class DemoBall : public engine::Component {
public:
    DemoBall(glm::vec3 start, glm::vec3 velocity) : start_(start), velocity_(velocity) {}
    void OnFrame() override {
        glm::vec3 p = transform().position();
        const float dt = engine::Time::deltaTime();
        velocity_.y -= 9.8f * dt;
        p += velocity_ * dt;
        const float ground = Ground(p);
        if (p.y < ground) {
            p.y = ground;
            velocity_.y = std::abs(velocity_.y) * 0.45f;
        }
        if (p.z < -9.0f || std::abs(p.x) > 4.2f) {
            p = start_;
            velocity_ = glm::vec3(engine::Random::Range(-1.0f, 1.0f), 0.0f, -engine::Random::Range(1.0f, 2.5f));
        }
        transform().SetPosition(p);
    }
    // Top of the terraces (radius 0.25 balls).
    static float Ground(glm::vec3 p) {
        if (p.z > 4.0f) return 2.65f;
        if (p.z > -1.0f) return 1.45f;
        return 0.25f;
    }

private:
    glm::vec3 start_, velocity_;
};

void BuildDemoScene(engine::Scene& scene) {
    using engine::Primitives;
    auto& cam = scene.CreateObject("Main Camera");
    cam.SetTag(engine::Camera::kMainTag);
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.SetFieldOfView(48.0f);
    camera.SetBackgroundColor(glm::vec4(0.56f, 0.80f, 0.97f, 1.0f));
    cam.transform().SetPosition(glm::vec3(0.0f, 17.0f, -15.5f));
    cam.transform().SetRotation(engine::CameraView::LookRotation(glm::vec3(0.0f, 17.0f, -15.5f), glm::vec3(0.0f, 0.0f, 1.5f)));

    auto& sun = scene.CreateObject("Sun");
    sun.AddComponent<engine::DirectionalLight>();
    sun.transform().SetRotation(engine::CameraView::LookRotation(glm::vec3(0.0f), glm::vec3(0.5f, -1.0f, 0.15f)));

    const auto grass = MakeMaterial({0.55f, 0.85f, 0.45f}, 0.05f, 0.15f);
    const auto sand = MakeMaterial({0.98f, 0.86f, 0.62f}, 0.05f, 0.15f);
    const auto water = MakeMaterial({0.22f, 0.52f, 0.88f}, 0.4f, 0.1f);
    const auto trunk = MakeMaterial({0.62f, 0.42f, 0.28f}, 0.05f, 0.1f);
    const auto leaves = MakeMaterial({0.30f, 0.72f, 0.40f}, 0.05f, 0.2f);
    const auto gateMat = MakeMaterial({1.0f, 0.78f, 0.2f}, 0.6f, 0.3f);
    const auto pink = MakeMaterial({1.0f, 0.55f, 0.7f}, 0.5f, 0.25f);
    auto lampOn = MakeMaterial({1.0f, 0.95f, 0.7f});
    lampOn->emissive = glm::vec3(0.6f, 0.5f, 0.25f);

    auto add = [&](const std::string& name, engine::MeshPtr mesh, engine::MaterialPtr mat, glm::vec3 pos,
                   glm::vec3 scale = glm::vec3(1.0f), glm::vec3 euler = glm::vec3(0.0f)) -> engine::SceneObject& {
        auto& o = scene.CreateObject(name);
        o.transform().SetPosition(pos);
        o.transform().SetLocalScale(scale);
        o.transform().SetEulerAngles(euler);
        o.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(mat));
        return o;
    };

    add("Sea", Primitives::Plane(60.0f, 60.0f), water, glm::vec3(0.0f, -0.6f, 0.0f));
    add("Island 3", Primitives::RoundedPlatform(glm::vec3(9.0f, 1.2f, 6.0f), 2.0f, 0.25f), grass, glm::vec3(0, -0.6f, -6));
    add("Island 2", Primitives::RoundedPlatform(glm::vec3(9.0f, 1.2f, 5.0f), 2.0f, 0.25f), sand, glm::vec3(0, 0.6f, 1.5f));
    add("Island 1", Primitives::RoundedPlatform(glm::vec3(9.0f, 1.2f, 5.0f), 2.0f, 0.25f), grass, glm::vec3(0, 1.8f, 6.5f));

    // A gate on each terrace edge with its label.
    for (int i = 0; i < 2; ++i) {
        const float z = i == 0 ? 4.2f : -0.8f;
        const float y = i == 0 ? 2.4f : 1.2f;
        for (int side = -1; side <= 1; side += 2)
            add("Gate post", Primitives::Shared(Primitives::Shape::RoundedBox), gateMat,
                glm::vec3(2.2f * static_cast<float>(side), y + 0.7f, z), glm::vec3(0.35f, 1.6f, 0.35f));
        add("Gate bar", Primitives::Shared(Primitives::Shape::RoundedBox), gateMat, glm::vec3(0.0f, y + 1.55f, z),
            glm::vec3(4.8f, 0.3f, 0.35f));
        auto& label = scene.CreateObject("Gate label");
        label.transform().SetPosition(glm::vec3(0.0f, y + 2.3f, z));
        auto& text = label.AddComponent<engine::WorldText>(i == 0 ? "x2" : "x3.5", 0.9f);
        text.SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 1.0f));
    }

    // Trees and bumpers.
    const float trees[][2] = {{-3.6f, 7.8f}, {3.5f, -7.6f}, {-3.4f, -4.2f}};
    const float heights[] = {1.8f, 0.6f, 0.6f};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 base(trees[i][0], heights[i], trees[i][1]);
        add("Trunk", Primitives::Shared(Primitives::Shape::Cylinder), trunk, base + glm::vec3(0, 0.5f, 0), glm::vec3(0.3f, 1.0f, 0.3f));
        add("Leaves", Primitives::Shared(Primitives::Shape::Cone), leaves, base + glm::vec3(0, 1.6f, 0), glm::vec3(1.3f, 1.6f, 1.3f));
    }
    add("Bumper", Primitives::Shared(Primitives::Shape::Torus), pink, glm::vec3(-1.8f, 1.35f, 2.2f), glm::vec3(1.6f));
    add("Bumper", Primitives::Shared(Primitives::Shape::Torus), pink, glm::vec3(2.0f, 0.15f, -5.5f), glm::vec3(1.6f));

    // A lamp, lit.
    add("Lamp post", Primitives::Shared(Primitives::Shape::Cylinder), trunk, glm::vec3(3.4f, 2.9f, 7.8f), glm::vec3(0.15f, 2.2f, 0.15f));
    add("Lamp", Primitives::Shared(Primitives::Shape::Sphere), lampOn, glm::vec3(3.4f, 4.1f, 7.8f), glm::vec3(0.5f));
    auto& lampLight = scene.CreateObject("Lamp light");
    lampLight.transform().SetPosition(glm::vec3(3.4f, 4.1f, 7.8f));
    auto& light = lampLight.AddComponent<engine::PointLight>();
    light.SetColor(glm::vec4(1.0f, 0.8f, 0.45f, 1.0f));
    light.SetIntensity(0.8f);
    light.SetRange(4.0f);

    // A sparkle at the lower gate.
    engine::ParticleEmitter::Settings sparkle;
    sparkle.loop = true;
    sparkle.duration = 0.6f;
    sparkle.burstCount = 14;
    sparkle.rate = 30.0f;
    sparkle.startColor = glm::vec4(1.0f, 0.9f, 0.35f, 1.0f);
    sparkle.gravity = glm::vec3(0.0f, -3.0f, 0.0f);
    auto& sparkleObject = scene.CreateObject("Gate sparkle");
    sparkleObject.transform().SetPosition(glm::vec3(0.0f, 2.3f, -0.8f));
    sparkleObject.AddComponent<engine::ParticleBurst>(sparkle, true);

    // Balls of several colours, sharing one mesh so they batch.
    const glm::vec3 colours[] = {{1.0f, 0.35f, 0.35f}, {0.3f, 0.6f, 1.0f}, {1.0f, 0.8f, 0.2f},
                                 {0.5f, 0.9f, 0.45f}, {0.85f, 0.5f, 1.0f}, {1.0f, 0.6f, 0.25f}};
    std::vector<engine::MaterialPtr> ballMats;
    for (const glm::vec3& c : colours) ballMats.push_back(MakeMaterial(c, 0.7f, 0.3f));
    const auto& sphere = Primitives::Shared(Primitives::Shape::Sphere);
    for (int i = 0; i < 240; ++i) {
        const glm::vec3 start(engine::Random::Range(-3.5f, 3.5f), 3.0f, engine::Random::Range(5.0f, 8.5f));
        auto& ball = scene.CreateObject("Ball");
        ball.transform().SetPosition(glm::vec3(start.x, 3.0f, engine::Random::Range(-8.5f, 8.5f)));
        ball.transform().SetLocalScale(glm::vec3(0.5f));
        ball.AddComponent<engine::MeshRenderer>(sphere, ballMats[static_cast<std::size_t>(i) % ballMats.size()], true);
        ball.AddComponent<DemoBall>(start, glm::vec3(engine::Random::Range(-1.0f, 1.0f), 0.0f, -2.0f));
    }
}

// The scene the snapshot runs.
const std::function<void(engine::Scene&)> kBuildScene = BuildDemoScene;

int CountObjects(const engine::SceneObject& o) {
    int n = 1;
    for (const engine::SceneObject* c : o.children()) n += CountObjects(*c);
    return n;
}

// Screens the tool can open before the last frame, by name.
const std::map<std::string, std::function<bool(engine::Scene&)>>& Screens() {
    static const std::map<std::string, std::function<bool(engine::Scene&)>> screens = {};
    return screens;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long a = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x) return false;
    const long b = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0' || a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

std::string SummaryOfPlay(engine::Scene& scene) {
    std::int64_t coins = 0;
    if (GameWatcher* wallet = GameWatcher::Inst()) coins = wallet->coin();
    int made = 0, playing = 0;
    for (BallCont* ball : scene.FindComponents<BallCont>(true)) {
        ++made;
        if (ball->currentState() == BallCont::state::Playing) ++playing;
    }
    char buf[160];
    std::snprintf(buf, sizeof buf, "coins %lld, balls made %d, in play %d", static_cast<long long>(coins), made, playing);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    const char* usage = "usage: snapshot SECONDS OUT.png [SCREEN] [WIDTHxHEIGHT]\n";
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    char* end = nullptr;
    const double seconds = std::strtod(argv[1], &end);
    if (*end != '\0' || !(seconds >= 0.0) || seconds > 86400.0) {
        std::fprintf(stderr, "snapshot: SECONDS must be a number from 0 to 86400, not '%s'\n", argv[1]);
        return 2;
    }
    const std::string out = argv[2];
    int width = 540, height = 960;
    std::string screen;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (ParseSize(arg, width, height)) continue;
        if (!screen.empty() || !Screens().count(arg)) {
            std::fprintf(stderr, "snapshot: '%s' is neither a size like 540x960 nor a screen; screens:", arg.c_str());
            for (const auto& [name, open] : Screens()) std::fprintf(stderr, " %s", name.c_str());
            std::fprintf(stderr, "\n");
            return 2;
        }
        screen = arg;
    }

    engine::Window::Options options;
    options.offscreen = true;
    options.width = width;
    options.height = height;
    std::string error;
    auto window = engine::Window::Open(options, &error);
    if (!window) {
        std::fprintf(stderr, "snapshot: %s\n", error.c_str());
        return 1;
    }
    auto renderer = engine::Renderer::Create({}, &error);
    if (!renderer) {
        std::fprintf(stderr, "snapshot: %s\n", error.c_str());
        return 1;
    }

    std::error_code ec;
    const auto storeFolder = std::filesystem::temp_directory_path(ec) / ("ballisles-snapshot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(storeFolder, ec);
    engine::DeviceStore::SetFolder(storeFolder.string());

    engine::Random::Seed(kSeed);
    const int frames = engine::SaturateCast<int>(seconds / kFrameDelta + 0.5);
    int status = 0;
    {
        engine::GameHost host({renderer.get(), nullptr});
        // Only the last frame is drawn (with the UI over it): the run goes as fast as the game logic allows.
        host.sceneRenderer()->SetDrawEveryFrame(false);
        host.Load(kBuildScene);
        for (int i = 0; i < frames; ++i) {
            if (i == frames - 1) {
                if (!screen.empty() && !Screens().at(screen)(host.runtime().scene()))
                    std::fprintf(stderr, "snapshot: could not open the screen '%s'\n", screen.c_str());
                host.sceneRenderer()->SetDrawEveryFrame(true);
            }
            host.runtime().Step(kFrameDelta);
        }
        if (frames == 0) host.sceneRenderer()->Draw(host.runtime().scene(), width, height);
        const engine::Image image = renderer->ReadPixels();
        if (!image.WritePng(out)) status = 1;

        int objects = 0;
        for (const engine::SceneObject* root : host.runtime().scene().roots()) objects += CountObjects(*root);
        std::printf("snapshot: %d frames, %.2f s of game time, %d objects, %s -> %s\n", frames, engine::Time::time(),
                    objects, SummaryOfPlay(host.runtime().scene()).c_str(), out.c_str());
    }
    engine::DeviceStore::Install(nullptr);
    std::filesystem::remove_all(storeFolder, ec);
    return status;
}
