/*
 * Builds the settings by starting from the field initialisers and letting one reader overwrite
 * whatever the text supplies.
 */
#include "platform/RemoteReviveValues.h"

#include "platform/RemoteJsonReader.h"

RemoteReviveValues RemoteReviveValues::FromJson(std::string_view text) {
    RemoteReviveValues record;
    const auto reader = RemoteJsonReader::Open(text, "RemoteReviveValues");
    // Open has already logged the reason, so the untouched defaults are returned.
    if (!reader) return record;
    reader->Read("enable_revive", record.enable_revive);
    reader->Read("percentage_arrive", record.percentage_arrive);
    reader->Read("percentage_truck", record.percentage_truck);
    reader->Read("percentage_park", record.percentage_park);
    reader->Read("percentage_checkpoint", record.percentage_checkpoint);
    // The capital R is not essential for the lookup: Find falls back to ignoring letter case, so
    // "percentage_race" matches too.
    reader->Read("percentage_Race", record.percentage_Race);
    reader->Read("destruction_revive", record.destruction_revive);
    reader->Read("time_up_revive", record.time_up_revive);
    reader->Read("discount_seconds", record.discount_seconds);
    reader->Read("reward_skip_seconds", record.reward_skip_seconds);
    reader->Read("times_show_reward", record.times_show_reward);
    return record;
}
