#include "scene/MainScene.h"

namespace scene {

void BuildMainScene(engine::Scene& scene) {
    scene.CreateObject("Main");
}

}  // namespace scene
