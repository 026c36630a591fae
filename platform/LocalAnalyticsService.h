#pragma once
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/AnalyticsParameter.h"

/// Our stand-in for the mobile analytics service: every event and user property becomes one JSON
/// line appended to a log file in the data folder, and is kept in memory so tests can read it back.
///
/// Sending is fire-and-forget: a file that cannot be written costs a warning, never the caller.
/// While collection is switched off nothing is recorded, exactly as the real service drops events.
class LocalAnalyticsService {
public:
    struct Record {
        enum class Kind { Event, UserProperty };
        Kind kind = Kind::Event;
        std::string name;
        std::vector<AnalyticsParameter> parameters;  // events only
        std::string value;                           // user properties only
    };

    /// Records kept in memory at most (the oldest quarter goes when full; the file keeps them all).
    static constexpr std::size_t kMaxRecords = 4096;

    /// `logFile` empty keeps records in memory only.
    explicit LocalAnalyticsService(std::filesystem::path logFile = {});

    /// Records an event.
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    /// Records a user property.
    void SetUserProperty(const std::string& name, const std::string& value);
    /// Collection on or off; off until switched on, so nothing is recorded when the services are missing.
    void SetCollectionEnabled(bool enabled);
    bool CollectionEnabled() const;

    /// A copy of everything recorded in this process, oldest first.
    std::vector<Record> Records() const;
    void ClearRecords();

    /// The JSON line a record is written as (one object, no newline).
    static std::string ToJsonLine(const Record& record);

private:
    void Append(Record record);

    std::filesystem::path _logFile;
    mutable std::mutex _mutex;
    std::vector<Record> _records;
    bool _collectionEnabled = false;  // off until the start-up finds the services available
    bool _warnedWrite = false;
};
