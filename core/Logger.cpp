#include "core/Logger.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace {
Logger* g_instance = nullptr;
}

Logger::Logger() {
    if (g_instance == nullptr) g_instance = this;
    Write("Logger", "Logger created", logType::debug);
}

Logger::~Logger() {
    if (g_instance == this) g_instance = nullptr;
}

Logger* Logger::Instance() { return g_instance; }

void Logger::LogMessage(std::string_view className, std::string_view message, logType type) {
    if (Logger* logger = Instance()) logger->Write(className, message, type);
}

void Logger::Write(std::string_view className, std::string_view message, logType type) const {
    if (!debug) return;
    const std::string line = fmt::format("{} - {} - {}", TAG, className, message);
    switch (type) {
        case logType::debug: engine::Log::Debug(line); break;
        case logType::warning: engine::Log::Warning(line); break;
        case logType::error: engine::Log::Error(line); break;
    }
}
