/*
 * Fills a record of advert switches from remote JSON, starting from the defaults. The key strings
 * are what the remote text uses, so renaming a member must leave them as they are.
 */
#include "platform/AdsRemoteController.h"

#include "platform/RemoteJsonReader.h"

AdsRemoteController AdsRemoteController::FromJson(std::string_view text) {
    AdsRemoteController record;
    const auto reader = RemoteJsonReader::Open(text, "AdsRemoteController");
    if (!reader) return record;
    reader->Read("banner_enabled", record.banner_enabled);
    reader->Read("interstitial_enabled", record.interstitial_enabled);
    reader->Read("reward_enabled", record.reward_enabled);
    reader->Read("rewardinterstitial_enabled", record.rewardinterstitial_enabled);
    reader->Read("onload_enabled", record.onload_enabled);
    return record;
}
