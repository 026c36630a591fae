#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "core/DeviceClock.h"
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The trusted clock of timed rewards and rotations: the server's time taken when the game starts,
/// advanced by the real time elapsed since, so moving the device clock does not move it.
///
/// When the server time is unknown at start (no answer yet, or an unreadable text), the first
/// `GetNowTime` fixes the start from the server if it answers by then, else from the device clock,
/// and from then on only elapsed time moves it. Elapsed time comes from a monotonic clock that
/// counts time spent suspended. Persistent singleton: the first one registers, later ones stay
/// unregistered. Main thread only.
class TimeManager : public engine::Component {
public:
    using ServerTimeSource = std::function<std::string()>;

    static void Reflect(engine::TypeBuilder<TimeManager>& type);

    /// The registered clock, or null.
    static TimeManager* Instance();

    /// Where the server's UTC time text comes from (the program installs the ads facade's native
    /// plugin); empty texts mean unknown. Until one is set the server time is always unknown.
    static void SetServerTimeSource(ServerTimeSource source);
    /// True once a server-time source is installed.
    static bool HasServerTimeSource();
    /// Replaces the device clock (tests); null restores the real one.
    static void SetDeviceClock(const DeviceClock* clock);

    /// The trusted local date and time now.
    DateTime GetNowTime();

    /// Seconds of real time since this clock first ran.
    double timeInSession() const { return _timeInSession; }
    /// The server time text read at start (empty when none).
    const std::string& serverTimeText() const { return t_time; }

    /// Use the device clock instead (editor data).
    bool _debugMode = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The server time now as local time, when it is known and readable.
    std::optional<DateTime> ReadServerTime();
    void RefreshTimeInSession();

    double _timeInSession = 0.0;
    std::string t_time;
    DateTime _startTime = DateTimeMinValue();
    bool _started = false;
    double _monotonicStart = 0.0;
};
