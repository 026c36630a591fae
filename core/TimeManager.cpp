/*
 * Keeps a running local time as a start time plus the monotonic seconds since the component was
 * first enabled. OnEnable takes the start from the server text when it can be read; otherwise the
 * first GetNowTime outside debug mode sets it, asking the server again and then falling back to
 * the device clock. The server source and the device clock are shared by all instances and should
 * be set before the first enabling, which already uses both.
 */
#include "core/TimeManager.h"

#include <cmath>

#include "core/DateTimeText.h"
#include "core/Logger.h"
#include "core/ServerTimeText.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

using namespace std::chrono;

namespace {
engine::Ref<TimeManager> g_instance;
TimeManager::ServerTimeSource g_serverTime;
// Not owned: a clock set here must outlive its use. Null selects the system clock.
const DeviceClock* g_deviceClock = nullptr;

const DeviceClock& Device() { return g_deviceClock ? *g_deviceClock : DeviceClock::System(); }

// Rounds to the nearest millisecond, so 1.2346 s becomes 1235 ms.
milliseconds Seconds(double seconds) { return milliseconds{static_cast<long long>(std::llround(seconds * 1000.0))}; }
}  // namespace

void TimeManager::Reflect(engine::TypeBuilder<TimeManager>& type) { type.Field("_debugMode", &TimeManager::_debugMode); }
CITYDRIVE_REGISTER_COMPONENT(TimeManager)

TimeManager* TimeManager::Instance() { return g_instance.Get(); }
void TimeManager::SetServerTimeSource(ServerTimeSource source) { g_serverTime = std::move(source); }
bool TimeManager::HasServerTimeSource() { return bool(g_serverTime); }
void TimeManager::SetDeviceClock(const DeviceClock* clock) { g_deviceClock = clock; }

void TimeManager::Awake() {
    if (g_instance.Get() != nullptr) return;  // a later copy stays, unregistered
    g_instance = this;
    DontDestroyOnLoad(gameObject());
}

void TimeManager::OnDestroy() {
    if (g_instance.Get() == this) g_instance.Reset();
}

void TimeManager::OnEnable() {
    // Enabling again must not restart the session, or the elapsed time would fall back to 0.
    if (_started) return;
    _started = true;
    _monotonicStart = Device().MonotonicSeconds();
    t_time = g_serverTime ? g_serverTime() : std::string();
    if (t_time.empty()) return;
    if (const std::optional<DeviceClock::UtcTime> utc = ServerTimeText::Parse(t_time)) {
        _startTime = Device().ToLocal(*utc);
        Logger::LogMessage("TimeManager", "TimeManager Start: " + DateTimeText::ToUsGeneral(_startTime), logType::debug);
    } else {
        Logger::LogMessage("TimeManager", "unreadable server time \"" + t_time + "\"; treated as unknown",
                           logType::warning);
    }
}

void TimeManager::Update() { RefreshTimeInSession(); }

void TimeManager::RefreshTimeInSession() {
    if (_started) _timeInSession = Device().MonotonicSeconds() - _monotonicStart;
}

std::optional<DateTime> TimeManager::ReadServerTime() {
    const std::string text = g_serverTime ? g_serverTime() : std::string();
    if (text.empty()) return std::nullopt;
    const std::optional<DeviceClock::UtcTime> utc = ServerTimeText::Parse(text);
    if (!utc) return std::nullopt;
    // Stored only once the text has parsed, so a failed retry keeps the earlier text.
    t_time = text;
    return Device().ToLocal(*utc);
}

DateTime TimeManager::GetNowTime() {
    if (_debugMode) return Device().LocalNow();
    RefreshTimeInSession();
    // The minimum value marks a start that is still unknown.
    if (_startTime == DateTimeMinValue()) {
        const DateTime now = ReadServerTime().value_or(Device().LocalNow());
        // Back-date the start so that it still corresponds to an elapsed time of 0.
        _startTime = now - Seconds(_timeInSession);
        Logger::LogMessage("TimeManager", "TimeManager Update: " + DateTimeText::ToUsGeneral(_startTime), logType::debug);
    }
    return _startTime + Seconds(_timeInSession);
}
