#pragma once
#include <string>
#include <string_view>

#include "core/DateTime.h"

/// The epic-container event's settings, one set per process. Start-up replaces the initial values
/// with the remote ones and fixes the event's end (see Main::SetEpicContaineRemoteConfig).
struct EpicContainerInfo {
    static inline int keys_earned_per_race = 20;
    static inline int max_keys_per_day = 200;
    /// Minutes of cooldown after the daily cap.
    static inline int time_cooldown = 8;
    static inline int max_keys = 3600;
    static inline DateTime date_end_event{};
    static inline int restart_time_hours = 24;
    /// The event's length, in hours despite the name.
    static inline int event_duration_days = 1;
    static inline int gold_coins_small = 1;
    static inline int silver_coins_small = 1;
    static inline int gold_coins_big = 1;
    static inline int silver_coins_big = 1;

    /// Sets the key and time settings and the end of the event from its text (an unreadable text
    /// leaves the end as it was).
    static void SetRemoteConfig(int epicPrize, int keysDay, int keysPerMission, int timecdwn, int restartHours,
                                int duration, std::string_view date);
    /// The end of the event from its text (an unreadable text leaves it as it was).
    static void SetEndEvent(std::string_view date);
    /// Forgets the stored event state except the cooldown start and the version mark.
    static void ResetStoredEvents();
};
