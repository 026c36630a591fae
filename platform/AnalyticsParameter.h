#pragma once
#include <cstdint>
#include <string>
#include <variant>

/// One parameter of an analytics event: a name and a text, whole-number or floating value.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};
