/*
 * Builds a free-pack record from JSON text, either given directly or fetched from the remote
 * configuration; nothing is cached, so each FromRemote call parses again.
 */
#include "rewards/FreePackRemoteValues.h"

#include "platform/RemoteConfigManager.h"
#include "platform/RemoteJsonReader.h"

FreePackRemoteValues FreePackRemoteValues::FromJson(std::string_view text) {
    FreePackRemoteValues record;
    const auto reader = RemoteJsonReader::Open(text, "FreePackConfig");
    if (!reader) return record;
    // Car numbers are bounded by 0 and kCarCount - 1, so the last valid car is one below the
    // count.
    reader->ReadEnum("car_type", record.car_type, static_cast<eCar>(0), static_cast<eCar>(kCarCount - 1));
    reader->Read("enabled", record.enabled);
    reader->Read("levels_to_complete", record.levels_to_complete);
    reader->Read("silver_coins", record.silver_coins);
    reader->Read("gold_coins", record.gold_coins);
    return record;
}

FreePackRemoteValues FreePackRemoteValues::FromRemote() {
    return FromJson(RemoteConfigManager::GetValueString("FreePackConfig"));
}
