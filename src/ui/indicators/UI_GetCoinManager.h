#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Manager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

class UI_GetCoin;

// A second, simpler coin-text pool that places texts at given positions with colours by ball index.
// Nothing in the game calls it; the scene may.
class UI_GetCoinManager : public engine::Manager<UI_GetCoinManager> {
public:
    engine::ObjectTemplate pf_coinUI;
    engine::Ref<engine::SceneObject> trans_parent;
    std::vector<engine::Ref<UI_GetCoin>> list_getCoin;
    const std::int32_t count_initialCreate = 30;
    // Text colour per ball index: entry 0 for ball index 1.
    std::vector<glm::vec4> textColors;

    UI_GetCoin* CreateNewUnit();
    void Activate_GetCoinUI(int _ballIndex, glm::vec3 _posi, std::int64_t _value);

    void OnFirstFrame() override;
};
