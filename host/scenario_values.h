// The values of a scenario line: numbers (decimal, or hexadecimal after 0x, with an optional
// sign), `f:FLOAT` for the 32 bits of that single-precision float, and message names.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win/wintypes.h"

// Throws ScenarioError when the token is no number.
std::int64_t ParseNumber(std::string_view token);
// A WM_, EM_, WMU_ or CM_ name, or a number.
std::int64_t ParseNumberOrName(std::string_view token);
// A number that fits an int (coordinates, counts).
int ParseInt(std::string_view token);
