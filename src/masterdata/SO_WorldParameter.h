#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "masterdata/EnhanceMenuType.h"
#include "masterdata/Parameter_Ball.h"
#include "masterdata/Parameter_Gate.h"
#include "masterdata/Parameter_GateCount.h"
#include "masterdata/Parameter_IslandOpen.h"
#include "masterdata/Parameter_Spike.h"
#include "masterdata/Parameter_Stage.h"

// The level tables of the play field and their per-level formulas. A row lookup takes the first matching
// row, or logs and gives none; a per-level lookup whose row is missing logs and throws MasterDataError.
// The cost of level L is the price of the upgrade from L to L + 1. Rows are handed out as copies: the sheet
// reload may replace an array at any wait.
class SO_WorldParameter {
public:
    std::vector<Parameter_IslandOpen> parameter_IslandOpens;
    std::vector<Parameter_Ball> parameter_balls;
    std::vector<Parameter_Stage> parameter_stages;
    std::vector<Parameter_Gate> parameter_gates;
    std::vector<Parameter_GateCount> parameter_GateCounts;
    std::vector<Parameter_Spike> parameter_Spikes;

    std::optional<Parameter_IslandOpen> Get_ParameterIslandOpen(EnhanceMenuType _type, int _index) const;
    std::optional<Parameter_Ball> Get_ParameterBall(int _index) const;
    std::optional<Parameter_Stage> Get_ParameterStage(int _index) const;
    std::optional<Parameter_Gate> Get_ParameterGate(int _index) const;
    std::optional<Parameter_GateCount> Get_ParameterGate_Count(int _index) const;
    std::optional<Parameter_Spike> Get_ParameterSpike(int _index) const;

    // (spawn interval in seconds, cost)
    std::pair<float, std::int64_t> Get_ParameterBall_CalcTime(int _index, int _level) const;
    // (ball value, cost)
    std::pair<std::int64_t, std::int64_t> Get_ParameterBall_CalcValue(int _index, int _level) const;
    // (special-ball chance in percent: level - 1, unclamped, cost)
    std::pair<int, std::int64_t> Get_ParameterBall_CalcRate(int _index, int _level) const;
    // (the level, cost)
    std::pair<int, std::int64_t> Get_ParameterStage_Calc(int _index, int _level) const;
    // (gate rate in hundredths, cost)
    std::pair<int, std::int64_t> Get_ParameterGate_Calc(int _index, int _level) const;
    // (the level, which is the gate count, cost)
    std::pair<int, std::int64_t> Get_ParameterGateCount_Calc(int _index, int _level) const;
    // (spike size factor, unclamped, cost)
    std::pair<float, std::int64_t> Get_ParameterSpike_Calc(int _index, int _level) const;
};
