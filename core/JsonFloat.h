#pragma once
#include <string>

#include <fmt/format.h>

/// A float as the double whose shortest text equals the float's shortest text, so the data files
/// say 41.3 rather than 41.29999923706055.
inline double JsonFloat(float value) { return std::stod(fmt::format("{}", value)); }
