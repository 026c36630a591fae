/*
 * Turns events and user properties into records, writes each as a JSON line to an optional log
 * file and keeps the recent ones in memory. LogEvent and SetUserProperty only fill a Record;
 * Append decides under the mutex whether it is kept and where it goes. The same mutex guards the
 * collection switch and the record list, so the public methods can be called from several threads.
 */
#include "platform/LocalAnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path logFile) : _logFile(std::move(logFile)) {}

void LocalAnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    Record record;
    record.kind = Record::Kind::Event;
    record.name = name;
    record.parameters = parameters;
    Append(std::move(record));
}

void LocalAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    Record record;
    record.kind = Record::Kind::UserProperty;
    record.name = name;
    record.value = value;
    Append(std::move(record));
}

void LocalAnalyticsService::SetCollectionEnabled(bool enabled) {
    std::lock_guard lock(_mutex);
    _collectionEnabled = enabled;
}

bool LocalAnalyticsService::CollectionEnabled() const {
    std::lock_guard lock(_mutex);
    return _collectionEnabled;
}

// Returns a copy so that the caller can walk it without the lock while other threads append.
std::vector<LocalAnalyticsService::Record> LocalAnalyticsService::Records() const {
    std::lock_guard lock(_mutex);
    return _records;
}

void LocalAnalyticsService::ClearRecords() {
    std::lock_guard lock(_mutex);
    _records.clear();
}

std::string LocalAnalyticsService::ToJsonLine(const Record& record) {
    nlohmann::json line;
    if (record.kind == Record::Kind::Event) {
        line["event"] = record.name;
        // Starts as an empty object rather than null, so an event without parameters is written
        // with "params":{}. When two parameters share a name, the later one wins.
        nlohmann::json params = nlohmann::json::object();
        for (const AnalyticsParameter& p : record.parameters) {
            std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
        }
        line["params"] = std::move(params);
    } else {
        line["property"] = record.name;
        line["value"] = record.value;
    }
    // Names and values may hold anything the game passed; replace broken UTF-8 instead of throwing.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LocalAnalyticsService::Append(Record record) {
    std::lock_guard lock(_mutex);
    // Records arriving while collection is off are dropped, not queued for later.
    if (!_collectionEnabled) return;
    if (!_logFile.empty()) {
        // The lock is held during the write, so lines land in the same order as the in-memory
        // records. Binary mode keeps the newline a single byte on Windows too. The file is
        // reopened for each record, so writing resumes if it becomes writable again, though the
        // warning appears once.
        std::ofstream out(_logFile, std::ios::app | std::ios::binary);
        if (out) out << ToJsonLine(record) << '\n';
        if (!out && !_warnedWrite) {
            _warnedWrite = true;
            engine::Log::Warning("Analytics: cannot append to the event log; events are kept in memory only");
        }
    }
    // The in-memory copy serves tests and the debug overlay; keep a long session's share bounded.
    if (_records.size() >= kMaxRecords) _records.erase(_records.begin(), _records.begin() + kMaxRecords / 4);
    // At 4096 records the oldest 1024 have just been erased, so this one becomes number 3073.
    _records.push_back(std::move(record));
}
