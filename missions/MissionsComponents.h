#pragma once
#include <string_view>

/// Registers the mission component types and enumerations with the engine, so mission templates can
/// name them. The program calls it once at start-up (a static library would otherwise drop the
/// object files that only documents refer to).
class MissionsComponents {
public:
    static void Register();
    /// True when `typeName` is a registered mission component (the root of a mission template).
    static bool IsMissionType(std::string_view typeName);
};
