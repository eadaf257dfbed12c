#pragma once

// The kinds of mini-island bonus. No mini-island offers Buff_BallValue.
enum class MiniIslandBonusType { Coin = 0, Gem = 1, Buff_BallValue = 2, Buff_GateRate = 3 };
