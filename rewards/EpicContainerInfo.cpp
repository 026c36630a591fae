/*
 * Copies the remote event settings into process-wide static members and clears the event's saved
 * progress. The two jobs are separate: setting the configuration touches no stored key.
 */
#include "rewards/EpicContainerInfo.h"

#include <optional>

#include "core/DateTimeText.h"
#include "engine/storage/PlayerPrefs.h"

// Six ints in a row mean the compiler can't catch a swapped pair. Mind the names: epicPrize
// becomes max_keys and keysPerMission becomes keys_earned_per_race.
void EpicContainerInfo::SetRemoteConfig(int epicPrize, int keysDay, int keysPerMission, int timecdwn, int restartHours,
                                        int duration, std::string_view date) {
    max_keys = epicPrize;
    max_keys_per_day = keysDay;
    keys_earned_per_race = keysPerMission;
    time_cooldown = timecdwn;
    restart_time_hours = restartHours;
    event_duration_days = duration;
    SetEndEvent(date);
}

void EpicContainerInfo::SetEndEvent(std::string_view date) {
    if (std::optional<DateTime> end = DateTimeText::FromUsGeneral(date)) date_end_event = *end;
}

void EpicContainerInfo::ResetStoredEvents() {
    for (const char* key : {"firebase_keys_at_end", "key_ammount", "epic_prize_redeem_small", "epic_container_restart",
                            "epic_prize_redeem", "epic_container_start", "key_ammount_day"}) {
        engine::PlayerPrefs::DeleteKey(key);
    }
}
