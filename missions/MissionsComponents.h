#pragma once
#include <string>
#include <string_view>

#include "engine/core/TypeRegistry.h"

/// Registers the mission component types and enumerations with the engine, so mission templates can
/// name them. The program calls it once at start-up (a static library would otherwise drop the
/// object files that only documents refer to).
class MissionsComponents {
public:
    static void Register();
    /// Registers a mission type (a Mission) under `name`, so its templates load through the
    /// catalogue. Every mission type registers this way, also those of other folders.
    template <class T>
    static void RegisterMission(std::string name) {
        engine::TypeRegistry::Register<T>(name);
        AddMissionTypeName(std::move(name));
    }
    /// True when `typeName` is a registered mission type (the root of a mission template).
    static bool IsMissionType(std::string_view typeName);

private:
    static void AddMissionTypeName(std::string name);
};
