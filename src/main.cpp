#include "engine/app/Runtime.h"
#include "engine/log/Log.h"
#include "scene/MainScene.h"

int main() {
    engine::Runtime runtime;
    runtime.LoadScene(scene::BuildMainScene);
    runtime.StepSeconds(2.0f);
    engine::Log::Info("main scene ran headless for 2 s");
    return 0;
}
