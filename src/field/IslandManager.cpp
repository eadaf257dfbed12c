/*
 * Looks up islands and mini-islands by index with a linear scan and forwards start-up, opening and
 * upgrades to the match. An island and its mini-island share one index, so a single number reaches
 * both. A failed lookup writes an info line and yields null, which each caller turns into no
 * action or an empty or zero result.
 */
#include "field/IslandManager.h"

#include "engine/format/NumberFormat.h"
#include "engine/log/Log.h"

void IslandManager::Initialize() {
    for (auto& island : islandConts)
        if (island) island->Initialize();
    for (auto& mini : miniIslandConts)
        if (mini) mini->Init();
}

void IslandManager::IslandOpenCall(int _islandIndex) {
    IslandCont* island = Get_IslandCont(_islandIndex);
    if (!island) return;
    island->IslandFirstOpen();
    // Init reads the open flag from the saved record, so the record must be saved before this call
    // or the mini-island stays in Lock.
    if (MiniIslandBase* mini = Get_MiniIslandBase(_islandIndex)) mini->Init();
}

void IslandManager::LevelUpCall(EnhanceContentsType _type, IslandData _newIslandData) {
    if (IslandCont* island = Get_IslandCont(_newIslandData.islandIndex)) island->LevelUpCall(_newIslandData, _type);
}

std::string IslandManager::Get_GimmickParameter(int _islandIndex, int _level) {
    IslandCont* island = Get_IslandCont(_islandIndex);
    if (!island || !island->mStageBase) return {};
    return island->mStageBase->GetParam(_level);
}

glm::vec3 IslandManager::Get_islandPosition(int _islandIndex) {
    IslandCont* island = Get_IslandCont(_islandIndex);
    return island ? island->transform().position() : glm::vec3(0.0f);
}

IslandCont* IslandManager::Get_IslandCont(int _islandIndex) {
    // With duplicate indices the later entries are unreachable here, though Initialize still
    // starts them.
    for (auto& island : islandConts)
        if (island && island->islandIndex == _islandIndex) return island.get();
    engine::Log::Info("island index: " + engine::FormatInteger(_islandIndex) + " is None...");
    return nullptr;
}

MiniIslandBase* IslandManager::Get_MiniIslandBase(int _miniIslandIndex) {
    for (auto& mini : miniIslandConts)
        if (mini && mini->miniIslandIndex == _miniIslandIndex) return mini.get();
    engine::Log::Info("miniIsland index: " + engine::FormatInteger(_miniIslandIndex) + " is None...");
    return nullptr;
}
