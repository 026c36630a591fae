/*
 * The tests run remote-config records through their FromJson parsers and check what survives. One
 * feeds in the texts that RemoteConfigManager hands out, and two others feed in partial or damaged
 * JSON to pin the fallback rule: what cannot be read leaves the default in place. The last one
 * tests StripTrailingCommas alone, the text clean-up that lets JSON with trailing commas be
 * parsed.
 */
#include <gtest/gtest.h>

#include "platform/NewCarsRemoteConf.h"
#include "platform/NotificationRemoteValues.h"
#include "platform/RateRemoteData.h"
#include "platform/ReferralRemoteSettings.h"
#include "platform/RemoteConfigManager.h"
#include "platform/RemoteGameOverRewardAd.h"
#include "platform/RemoteJsonReader.h"
#include "platform/RemoteReviveValues.h"
#include "tests/support/LogCapture.h"

using engine::LogLevel;

// No manager object or fetched value is set up here, so the texts come from the built-in defaults.
// A changed default or a renamed key shows up as a wrong number below.
TEST(RemoteRecords, BuiltInDefaultsParseDespiteMixedCaseAndTrailingCommas) {
    const auto notifications = NotificationRemoteValues::FromJson(RemoteConfigManager::GetValueString("notification_settings"));
    EXPECT_TRUE(notifications.enable_ios_notification);
    EXPECT_TRUE(notifications.enable_android_notification);
    EXPECT_EQ(notifications.cant_missions, 3);
    EXPECT_EQ(notifications.cant_sessions, 2);

    const auto rate = RateRemoteData::FromJson(RemoteConfigManager::GetValueString("New_Rate_Reward_Data"));
    EXPECT_EQ(rate.rate_type, ratePopup_Type::None);
    EXPECT_EQ(rate.stars_to_give_reward, 1);
    EXPECT_EQ(rate.rate_frequency, 2);
    EXPECT_TRUE(rate.rate_session_repeats);
    EXPECT_EQ(rate.reward_rate_amount, 3000);
    EXPECT_FALSE(rate.rate_native);
    EXPECT_EQ(rate.coin_type_reward, eCurrency::coin1);

    const auto revive = RemoteReviveValues::FromJson(RemoteConfigManager::GetValueString("rewarded_interstitial_revive"));
    EXPECT_FALSE(revive.enable_revive);
    EXPECT_FLOAT_EQ(revive.percentage_Race, 80.0f);
    EXPECT_EQ(revive.discount_seconds, 10);

    const auto gameOver = RemoteGameOverRewardAd::FromJson(RemoteConfigManager::GetValueString("gameover_reward_ad"));
    EXPECT_FLOAT_EQ(gameOver.popup_percentage, 0.1f);
    EXPECT_FLOAT_EQ(gameOver.popup_countdown_time, 5.0f);

    const auto referral = ReferralRemoteSettings::FromJson(RemoteConfigManager::GetValueString("ReferralRemoteValues"));
    EXPECT_FALSE(referral.referral_enabled);
    EXPECT_EQ(referral.sender_reward_set.quantity, 2000);
    EXPECT_EQ(referral.missions_to_complete, 2);

    const auto cars = NewCarsRemoteConf::FromJson(RemoteConfigManager::GetValueString("NewCarsConfig"));
    EXPECT_EQ(cars.old_users_sessions, 2);
    EXPECT_TRUE(cars.enable);
}

// Names match whatever their case: "Quantity" fills quantity. An enum may also come as a number in
// quotes, so TYPE "1" gives coin2. The receiver set is absent and keeps quantity 0 and coin1.
TEST(RemoteRecords, MissingMembersKeepClassDefaults) {
    const auto referral = ReferralRemoteSettings::FromJson(
        R"({"REFERRAL_ENABLED": false, "Sender_Reward_Set": {"Quantity": 500, "TYPE": "1"}})");
    EXPECT_FALSE(referral.referral_enabled);
    EXPECT_EQ(referral.sender_reward_set.quantity, 500);
    EXPECT_EQ(referral.sender_reward_set.type, eCurrency::coin2);
    EXPECT_EQ(referral.receiver_reward_set.quantity, 0);
    EXPECT_EQ(referral.receiver_reward_set.type, eCurrency::coin1);
    EXPECT_EQ(referral.missions_to_complete, 0);

    // The unknown member is skipped without spoiling the rest: rate_type is still read as 2,
    // StoreRate. The stars stay at the class default of 5, which differs from the 1 in the
    // built-in text above.
    const auto rate = RateRemoteData::FromJson(R"({"Rate_Type": 2, "unknown_member": [1, 2]})");
    EXPECT_EQ(rate.rate_type, ratePopup_Type::StoreRate);
    EXPECT_EQ(rate.stars_to_give_reward, 5);
    EXPECT_EQ(rate.time_in_free_ride_to_rate, 60);
}

TEST(RemoteRecords, UnreadableTextOrMembersKeepDefaultsWithAWarning) {
    struct Case {
        const char* text;
        const char* warning;
    };
    // The first four texts fail as a whole. The others are valid objects with one bad member each:
    // a word, a fraction, a number too large for an int, two enum numbers out of range, and a
    // number where a bool is due. The warning must then name that member.
    const Case cases[] = {
        {"", "not a JSON object"},
        {"{\"rate_frequency\": 3", "not a JSON object"},
        {"[1, 2, 3]", "not a JSON object"},
        {"null", "not a JSON object"},
        {R"({"rate_frequency": "often"})", "rate_frequency"},
        {R"({"rate_frequency": 2.5})", "rate_frequency"},
        {R"({"rate_frequency": 99999999999})", "rate_frequency"},
        {R"({"rate_type": 9})", "rate_type"},
        {R"({"coin_type_reward": -1})", "coin_type_reward"},
        {R"({"rate_native": 1})", "rate_native"},
    };
    const RateRemoteData defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case keeps a warning from an earlier text from satisfying this
        // one.
        testsupport::LogCapture capture;
        const auto rate = RateRemoteData::FromJson(c.text);
        EXPECT_EQ(rate.rate_frequency, defaults.rate_frequency);
        EXPECT_EQ(rate.rate_type, defaults.rate_type);
        EXPECT_EQ(rate.coin_type_reward, defaults.coin_type_reward);
        EXPECT_EQ(rate.rate_native, defaults.rate_native);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.warning));
    }
}

TEST(RemoteJsonReader, StripsOnlyCommasBeforeAClosingBracketOutsideStrings) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only the comma goes and the blanks around it stay, so "2, ]" becomes "2 ]". In the fourth
    // case the escaped quote does not end the string, so its inner ",}" is kept and only the comma
    // after the real closing quote is dropped.
    const Case cases[] = {
        {R"({"a":1,})", R"({"a":1})"},
        {R"({"a":[1,2, ] , })", R"({"a":[1,2 ]  })"},
        {R"({"a":",}"})", R"({"a":",}"})"},
        {R"({"a":"\",}",})", R"({"a":"\",}"})"},
        {R"({"a":1,"b":2})", R"({"a":1,"b":2})"},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoteJsonReader::StripTrailingCommas(c.in), c.out) << c.in;
}
