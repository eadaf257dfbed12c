#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/IslandData.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "field/EnhanceContentsType.h"
#include "field/IslandCont.h"
#include "field/MiniIslandBase.h"

// The registry of every island and mini-island, through which start-up and the enhancement menu reach them;
// also holds the parent of every ball the generators make.
class IslandManager : public engine::Manager<IslandManager> {
public:
    std::vector<engine::Ref<IslandCont>> islandConts;          // in start-up order
    std::vector<engine::Ref<MiniIslandBase>> miniIslandConts;  // in start-up order
    engine::Ref<engine::SceneObject> parent_BallPool;

    // Every island, then every mini-island, each started without awaiting it.
    void Initialize();
    // After the menu has saved the opened record: the island opens, and its mini-island comes up again.
    void IslandOpenCall(int _islandIndex);
    void LevelUpCall(EnhanceContentsType _type, IslandData _newIslandData);
    // The gimmick's parameter text at a level; empty when there is no such island or gimmick.
    std::string Get_GimmickParameter(int _islandIndex, int _level);
    // The island's world position; the origin when there is no such island.
    glm::vec3 Get_islandPosition(int _islandIndex);
    // The first entry with that index, or null after an info line.
    IslandCont* Get_IslandCont(int _islandIndex);
    MiniIslandBase* Get_MiniIslandBase(int _miniIslandIndex);
};
