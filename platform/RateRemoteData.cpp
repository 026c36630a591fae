/*
 * Turns the remote rate-prompt text into a record, starting from the struct's defaults and
 * overwriting them member by member. Text that cannot be opened returns that untouched record.
 */
#include "platform/RateRemoteData.h"

#include "platform/RemoteJsonReader.h"

RateRemoteData RateRemoteData::FromJson(std::string_view text) {
    RateRemoteData record;
    const auto reader = RemoteJsonReader::Open(text, "RateRemoteData");
    if (!reader) return record;
    // The last two arguments bound the accepted values, so an enumerator added after SecondVariant
    // needs a new upper bound.
    reader->ReadEnum("rate_type", record.rate_type, ratePopup_Type::None, ratePopup_Type::SecondVariant);
    reader->Read("stars_to_give_reward", record.stars_to_give_reward);
    reader->Read("rate_frequency", record.rate_frequency);
    reader->Read("rate_session_repeats", record.rate_session_repeats);
    reader->Read("time_in_free_ride_to_rate", record.time_in_free_ride_to_rate);
    reader->Read("reward_rate_amount", record.reward_rate_amount);
    reader->Read("rate_native", record.rate_native);
    reader->ReadEnum("coin_type_reward", record.coin_type_reward, eCurrency::coin1, eCurrency::coin2);
    return record;
}
