/*
 * Sends tagged lines to the engine log through one Logger component, looked up on demand and
 * remembered in a file-level reference that the static calls share.
 */
#include "core/Logger.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace {
engine::Ref<Logger> g_instance;
}

void Logger::Reflect(engine::TypeBuilder<Logger>& type) { type.Field("TAG", &Logger::TAG).Field("debug", &Logger::debug); }
CITYDRIVE_REGISTER_COMPONENT(Logger)

void Logger::Awake() { Write("Logger", "Logger created", logType::debug); }

Logger* Logger::Instance() {
    if (Logger* registered = g_instance.Get()) return registered;
    // With no current world there is nothing to search, so callers running before a scene exists
    // get null.
    if (engine::World::Current() == nullptr) return nullptr;
    // A failed search leaves the reference empty, so the next call searches again.
    g_instance = engine::GameObject::FindObjectOfType<Logger>();
    return g_instance.Get();
}

void Logger::LogMessage(std::string_view className, std::string_view message, logType type) {
    if (Logger* logger = Instance()) logger->Write(className, message, type);
}

void Logger::Write(std::string_view className, std::string_view message, logType type) const {
    // Tested before formatting, so a silenced logger doesn't build the string.
    if (!debug) return;
    const std::string line = fmt::format("{} - {} - {}", TAG, className, message);
    switch (type) {
        case logType::debug: engine::Log::Debug(line); break;
        case logType::warning: engine::Log::Warning(line); break;
        case logType::error: engine::Log::Error(line); break;
    }
}
