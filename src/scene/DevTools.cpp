/*
 * Builds the main scene first and then adds the chosen developer tools; the returned builder does
 * both each time it is called.
 */
#include "scene/DevTools.h"

#include "debug/BuildDebugCanvas.h"
#include "debug/BuildPromoFinger.h"
#include "scene/MainScene.h"

namespace scene {

void BuildDevTools(engine::Scene& scene, const MainSceneOptions& options) {
    if (options.debugMenu) BuildDebugCanvas(scene);
    if (options.promoFinger) BuildPromoFinger(scene);
}

std::function<void(engine::Scene&)> MainSceneBuilder(MainSceneOptions options) {
    // options is copied into the lambda, so the builder can be kept and called after this function
    // has returned.
    return [options](engine::Scene& scene) {
        BuildMainScene(scene);
        BuildDevTools(scene, options);
    };
}

}  // namespace scene
