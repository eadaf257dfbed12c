/*
 * Finds level-table rows and works out what a level gives and what it costs. The row lookups go
 * through FindRow, which logs a miss and returns nullopt; the Calc methods hand that result to
 * Require, which turns a miss into MasterDataError. They then compute the level's effect from the
 * row and take the price from LevelFormula::Cost. They work on row copies and change no table.
 */
#include "masterdata/SO_WorldParameter.h"

#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "masterdata/LevelFormula.h"
#include "masterdata/MasterDataError.h"

namespace {

std::string NoneLine(std::string_view table, int index) {
    return std::string(table) + " is none.. / index" + std::to_string(index);
}

// The index only feeds the log line; match alone decides, which lets the opening table test type
// and index together. The first match wins, so a later duplicate row is never returned.
template <typename Row, typename Match>
std::optional<Row> FindRow(const std::vector<Row>& rows, std::string_view table, int index, Match match) {
    for (const Row& row : rows)
        if (match(row)) return row;
    engine::Log::Info(NoneLine(table, index));
    return std::nullopt;
}

// Takes the optional by value and moves the row out, so the caller owns it. Callers pass the same
// table name as the lookup used, which keeps the log line and the exception text equal.
template <typename Row>
Row Require(std::optional<Row> row, std::string_view table, int index) {
    if (!row) throw MasterDataError(NoneLine(table, index));
    return *std::move(row);
}

}  // namespace

std::optional<Parameter_IslandOpen> SO_WorldParameter::Get_ParameterIslandOpen(EnhanceMenuType _type,
                                                                               int _index) const {
    // A generator and an island can share an index, so both keys are compared; the log line names
    // the index but not the type.
    return FindRow(parameter_IslandOpens, "ParameterIsland", _index,
                   [&](const Parameter_IslandOpen& r) { return r.type == _type && r.index == _index; });
}

std::optional<Parameter_Ball> SO_WorldParameter::Get_ParameterBall(int _index) const {
    return FindRow(parameter_balls, "ParameterBall", _index,
                   [&](const Parameter_Ball& r) { return r.index == _index; });
}

std::optional<Parameter_Stage> SO_WorldParameter::Get_ParameterStage(int _index) const {
    return FindRow(parameter_stages, "ParameterStage", _index,
                   [&](const Parameter_Stage& r) { return r.index == _index; });
}

std::optional<Parameter_Gate> SO_WorldParameter::Get_ParameterGate(int _index) const {
    return FindRow(parameter_gates, "ParameterGate", _index,
                   [&](const Parameter_Gate& r) { return r.index == _index; });
}

std::optional<Parameter_GateCount> SO_WorldParameter::Get_ParameterGate_Count(int _index) const {
    return FindRow(parameter_GateCounts, "ParameterGateCount", _index,
                   [&](const Parameter_GateCount& r) { return r.index == _index; });
}

std::optional<Parameter_Spike> SO_WorldParameter::Get_ParameterSpike(int _index) const {
    return FindRow(parameter_Spikes, "ParameterSpike", _index,
                   [&](const Parameter_Spike& r) { return r.index == _index; });
}

std::pair<float, std::int64_t> SO_WorldParameter::Get_ParameterBall_CalcTime(int _index, int _level) const {
    const Parameter_Ball row = Require(Get_ParameterBall(_index), "ParameterBall", _index);
    const float lv = LevelFormula::Offset(_level);
    // A time_base of 2 with rate_time 0.5 gives 2 x 0.25 = 0.5 seconds at level 3. No lower bound
    // is applied.
    const float interval = row.time_base * LevelFormula::Pow(row.rate_time, lv);
    return {interval, LevelFormula::Cost(row.cost_base, row.cost_unit, row.rate_cost, _level)};
}

std::pair<std::int64_t, std::int64_t> SO_WorldParameter::Get_ParameterBall_CalcValue(int _index,
                                                                                    int _level) const {
    const Parameter_Ball row = Require(Get_ParameterBall(_index), "ParameterBall", _index);
    const float lv = LevelFormula::Offset(_level);
    // Scaled wants the offset lv, while Cost takes the raw level and subtracts 1 itself; passing
    // lv to Cost would shift the price by one level.
    const float value = LevelFormula::Scaled(row.value_base, row.value_unit, row.rate_value, lv);
    return {engine::SaturateCast<std::int64_t>(value),
            LevelFormula::Cost(row.cost_base, row.cost_unit, row.rate_cost, _level)};
}

std::pair<int, std::int64_t> SO_WorldParameter::Get_ParameterBall_CalcRate(int _index, int _level) const {
    const Parameter_Ball row = Require(Get_ParameterBall(_index), "ParameterBall", _index);
    // Widening before the subtraction keeps INT_MIN from overflowing. Unlike Offset, this does not
    // stop at 0: level 0 gives a chance of -1, though its cost equals that of level 1.
    const int chance = engine::SaturateInt<int>(static_cast<std::int64_t>(_level) - 1);
    return {chance, LevelFormula::Cost(row.cost_base_SP, row.cost_unit_SP, row.rate_cost_SP, _level)};
}

std::pair<int, std::int64_t> SO_WorldParameter::Get_ParameterStage_Calc(int _index, int _level) const {
    const Parameter_Stage row = Require(Get_ParameterStage(_index), "ParameterStage", _index);
    // The level comes back as given, without clamping, while the cost treats 0 and below like
    // level 1.
    return {_level, LevelFormula::Cost(row.cost_base, row.cost_unit, row.rate_cost, _level)};
}

std::pair<int, std::int64_t> SO_WorldParameter::Get_ParameterGate_Calc(int _index, int _level) const {
    const Parameter_Gate row = Require(Get_ParameterGate(_index), "ParameterGate", _index);
    const float lv = LevelFormula::Offset(_level);
    const float step = row.rate_gateRate * lv;
    const float rate = row.rate_base + step;
    // With rate_base 1.5 and rate_gateRate 0.25, level 3 gives 1.5 + 0.5 = 2.0, returned as 200.
    const float hundredths = rate * 100.0f;
    return {engine::SaturateCast<int>(hundredths),
            LevelFormula::Cost(row.cost_base, row.cost_unit, row.rate_cost, _level)};
}

std::pair<int, std::int64_t> SO_WorldParameter::Get_ParameterGateCount_Calc(int _index, int _level) const {
    const Parameter_GateCount row = Require(Get_ParameterGate_Count(_index), "ParameterGateCount", _index);
    return {_level, LevelFormula::Cost(row.cost_base, row.cost_unit, row.rate_cost, _level)};
}

std::pair<float, std::int64_t> SO_WorldParameter::Get_ParameterSpike_Calc(int _index, int _level) const {
    const Parameter_Spike row = Require(Get_ParameterSpike(_index), "ParameterSpike", _index);
    const float lv = LevelFormula::Offset(_level);
    // With sizeRate_ini 1 and sizeRate_delta 0.125, level 3 gives 1 - 0.25 = 0.75, and level 10
    // already gives -0.125.
    const float shrink = row.sizeRate_delta * lv;
    const float size = row.sizeRate_ini - shrink;
    return {size, LevelFormula::Cost(row.cost_base, row.cost_unit, row.rate_cost, _level)};
}
