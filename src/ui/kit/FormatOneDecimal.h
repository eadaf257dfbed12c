#pragma once
#include <string>

// The one-decimal number rule of the amount texts: the float is first written with 7 significant
// digits (rounded to nearest), and that decimal is then rounded to one digit after the separator,
// halves away from zero (1.0499999523, the float nearest 1.05, prints as 1.1; 12.345 as 12.3).
// The separator is the device culture's (engine::NumberCulture).
std::string FormatOneDecimal(float value);
