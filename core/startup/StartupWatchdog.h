#pragma once
#include <string>

/// A real-time limit on one wait of the start-up chain for an outside answer (tracking permission,
/// sign-in, remote fetch, adverts, referrals). Whatever those services do, start-up must reach the
/// menu: once the limit has passed the wait gives up, with one warning naming it.
///
/// Real time (not scaled game time): the game's clock may be slowed or stopped while start-up runs.
class StartupWatchdog {
public:
    /// A limit of `seconds` on the wait called `wait`; 0 or less never expires.
    StartupWatchdog(std::string wait, float seconds);

    /// Starts counting now.
    void Start();
    bool Started() const { return _started; }
    /// True once the limit has passed since Start (false before Start). The first time it is true
    /// it logs a warning naming the wait.
    bool Expired();
    const std::string& Wait() const { return _wait; }
    float Seconds() const { return _seconds; }
    void SetSeconds(float seconds) { _seconds = seconds; }

private:
    std::string _wait;
    float _seconds;
    double _startTime = 0.0;
    bool _started = false;
    bool _warned = false;
};
