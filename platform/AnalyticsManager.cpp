/*
 * Passes events and user properties to the analytics service and writes each as a line to both
 * debug logs. The LogEvent overloads all end in the one that takes a parameter list, so sending
 * and logging happen in one place. The first manager to wake stays registered in g_instance until
 * it is destroyed.
 */
#include "platform/AnalyticsManager.h"

#include <fmt/format.h>

#include "core/Debug2.h"

using DebugWrapper::Debug2;
#include "core/Logger.h"
#include "engine/core/Ref.h"
#include "engine/storage/DataFolder.h"

namespace {
engine::Ref<AnalyticsManager> g_instance;

// Each parameter brings its own leading space, so the result can follow the event name directly: "
// mode=park score=5".
std::string ParameterText(const std::vector<AnalyticsParameter>& parameters) {
    std::string text;
    for (const AnalyticsParameter& p : parameters) {
        std::visit([&](const auto& v) { text += fmt::format(" {}={}", p.name, v); }, p.value);
    }
    return text;
}
}  // namespace

AnalyticsManager::AnalyticsManager(std::shared_ptr<LocalAnalyticsService> service) : _service(std::move(service)) {
    // From here on _service is not null, which the other methods rely on when they use it without
    // a test.
    if (!_service) {
        _service = std::make_shared<LocalAnalyticsService>(engine::DataFolder::File("analytics_events.jsonl"));
    }
}

AnalyticsManager* AnalyticsManager::Instance() { return g_instance.Get(); }

void AnalyticsManager::Awake() {
    // A later manager stays alive but unregistered, so Instance() keeps returning the first.
    if (!g_instance) g_instance = this;
}

void AnalyticsManager::OnDestroy() {
    if (g_instance.Get() == this) g_instance = nullptr;
}

void AnalyticsManager::LogEvent(const std::string& name) { LogEvent(name, std::vector<AnalyticsParameter>{}); }

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    LogEvent(name, {{parameterName, value}});
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, const char* value) {
    // A null text is sent as an empty value, because std::string cannot be built from a null
    // pointer.
    LogEvent(name, parameterName, std::string(value ? value : ""));
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, double value) {
    LogEvent(name, {{parameterName, value}});
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) {
    LogEvent(name, {{parameterName, value}});
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, int value) {
    // Without this overload an int argument would be ambiguous, as it converts equally well to
    // double and to std::int64_t.
    LogEvent(name, parameterName, static_cast<std::int64_t>(value));
}

void AnalyticsManager::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    _service->LogEvent(name, parameters);
    const std::string line = fmt::format("Analytics event: {}{}", name, ParameterText(parameters));
    Logger::LogMessage("AnalyticsManager", line, logType::debug);
    Debug2::Log(line);
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    // A value of 130 bytes keeps its first 100, and a shorter one is kept whole. The service and
    // the logs get the same cut text.
    const std::string bounded = value.substr(0, kMaxPropertyValueLength);
    _service->SetUserProperty(name, bounded);
    const std::string line = fmt::format("Analytics property: {} = {}", name, bounded);
    Logger::LogMessage("AnalyticsManager", line, logType::debug);
    Debug2::Log(line);
}

void AnalyticsManager::SetExperimentId(const std::string& experimentid) { SetUserProperty("Experiment_ID", experimentid); }

void AnalyticsManager::SetAnalyticsCollectionEnabled(bool enable) { _service->SetCollectionEnabled(enable); }

// Characters that are not accepted are dropped, not replaced: "12_Test-A 3" loses its leading
// "12_", then the dash and the space, and becomes "TestA3".
std::string AnalyticsManager::SanitizeName(std::string_view text) {
    std::string name;
    for (char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (name.empty() && !letter) continue;  // names start with a letter
        if (letter || digit || c == '_') name += c;
        // Tested after each character, so the name stops at exactly the limit.
        if (name.size() == kMaxNameLength) break;
    }
    return name;
}
