#pragma once

// The phases of the day cycle.
enum class DayType { Day = 0, Sunset = 1, Night = 2 };
