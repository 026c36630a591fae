#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "platform/AnalyticsParameter.h"
#include "platform/LocalAnalyticsService.h"

/// Sends analytics events and user properties, and mirrors each to the debug logs.
///
/// The first instance registers itself as `Instance()`; a destroyed registered instance unregisters.
/// Without an instance nothing is sent, so callers never test for one.
class AnalyticsManager : public engine::Component {
public:
    /// Longest event, parameter or property name the service accepts.
    static constexpr std::size_t kMaxNameLength = 40;
    /// Longest user-property value kept.
    static constexpr std::size_t kMaxPropertyValueLength = 100;

    /// Uses `service`; a default one writes "analytics_events.jsonl" in the data folder.
    explicit AnalyticsManager(std::shared_ptr<LocalAnalyticsService> service = {});

    /// The registered manager, or null.
    static AnalyticsManager* Instance();

    /// Event without parameters.
    void LogEvent(const std::string& name);
    /// Event with one parameter.
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
    void LogEvent(const std::string& name, const std::string& parameterName, const char* value);
    void LogEvent(const std::string& name, const std::string& parameterName, double value);
    void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value);
    void LogEvent(const std::string& name, const std::string& parameterName, int value);
    /// Event with a list of parameters.
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    /// User property `name` = `value`.
    void SetUserProperty(const std::string& name, const std::string& value);
    /// User property "Experiment_ID".
    void SetExperimentId(const std::string& experimentid);
    /// Switches the service's collection on or off.
    void SetAnalyticsCollectionEnabled(bool enable);

    /// Reduces outside text (a remote value) to a name analytics accepts: letters, digits and '_',
    /// starting with a letter, at most kMaxNameLength characters. Empty when nothing usable is left.
    static std::string SanitizeName(std::string_view text);

    LocalAnalyticsService& service() { return *_service; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<LocalAnalyticsService> _service;
};
