/*
 * Turns the remote end-of-run advert text into a record; with the built-in text, popup_percentage
 * becomes 0.1 and popup_countdown_time 5, where the struct alone would give 0 for both.
 */
#include "platform/RemoteGameOverRewardAd.h"

#include "platform/RemoteJsonReader.h"

RemoteGameOverRewardAd RemoteGameOverRewardAd::FromJson(std::string_view text) {
    RemoteGameOverRewardAd record;
    const auto reader = RemoteJsonReader::Open(text, "RemoteGameOverRewardAd");
    if (!reader) return record;
    reader->Read("non_agressive_reward_enabled", record.non_agressive_reward_enabled);
    reader->Read("agressive_reward_enabled", record.agressive_reward_enabled);
    reader->Read("popup_percentage", record.popup_percentage);
    reader->Read("popup_countdown_time", record.popup_countdown_time);
    return record;
}
