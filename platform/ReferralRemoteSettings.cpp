/*
 * Turns the remote referral text into a record that starts at the struct's defaults, with
 * ReadReward filling the two nested reward objects through child readers.
 */
#include "platform/ReferralRemoteSettings.h"

#include "platform/RemoteJsonReader.h"

namespace {
void ReadReward(const RemoteJsonReader& parent, std::string_view member, RewardSettings& reward) {
    const auto reader = parent.Child(member);
    // Without the nested object the reward keeps what the caller initialised, a quantity of 0 in
    // coin1, and the other members are still read.
    if (!reader) return;
    reader->Read("quantity", reward.quantity);
    reader->ReadEnum("type", reward.type, eCurrency::coin1, eCurrency::coin2);
}
}  // namespace

ReferralRemoteSettings ReferralRemoteSettings::FromJson(std::string_view text) {
    ReferralRemoteSettings record;
    const auto reader = RemoteJsonReader::Open(text, "ReferralRemoteSettings");
    if (!reader) return record;
    reader->Read("referral_enabled", record.referral_enabled);
    ReadReward(*reader, "sender_reward_set", record.sender_reward_set);
    ReadReward(*reader, "receiver_reward_set", record.receiver_reward_set);
    reader->Read("missions_to_complete", record.missions_to_complete);
    return record;
}
