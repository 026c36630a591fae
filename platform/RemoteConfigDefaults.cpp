/*
 * Builds the table of built-in remote values and hands out one shared, read-only map. Build pairs
 * each key with a typed RemoteValue; All runs it on the first call and returns the same map from
 * then on. RemoteConfigManager passes that map to the service before fetching and also looks keys
 * up in it directly, before the first fetch has ended or when a value does not convert, so an edit
 * here changes both paths. Structured settings are stored as JSON text and parsed later by record
 * types such as RateRemoteData.
 */
#include "platform/RemoteConfigDefaults.h"

// Build settings (platform/CMakeLists.txt); the fallbacks keep a plain compile working.
#ifndef CITYDRIVE_DOUBLE_AD_GAME_1
#define CITYDRIVE_DOUBLE_AD_GAME_1 ""
#endif
#ifndef CITYDRIVE_DOUBLE_AD_GAME_2
// Both game macros must expand to quoted string literals, because the table joins them around ";"
// by compile-time concatenation: "a" and "b" become "a;b". A definition without its quotes, or one
// naming a pointer constant, would not compile there. Each macro has its own check, so a build may
// set one and leave the other to its fallback.
#define CITYDRIVE_DOUBLE_AD_GAME_2 ""
#endif
#ifndef CITYDRIVE_URL_PRIVACY_POLICY
// Passed as a const char* for url_privacy_policy, so a build definition has to include the quotes.
#define CITYDRIVE_URL_PRIVACY_POLICY ""
#endif
#ifndef CITYDRIVE_URL_TERMS_OF_USE
#define CITYDRIVE_URL_TERMS_OF_USE ""
#endif

namespace {

// The map sorts its keys itself, so the order of the entries has no effect on lookups. A key
// listed twice would compile without complaint and keep just one of its values, so check for an
// existing entry before adding one.
std::map<std::string, RemoteValue> Build() {
    // These four helpers fix the type a value is stored with. splash_time is the integer 5,
    // whereas CarPriceMultiplier is the text "1.0", which a numeric read has to convert first.
    const auto b = [](bool v) { return RemoteValue::Bool(v); };
    const auto i = [](int v) { return RemoteValue::Int(v); };
    // Widening keeps the float's rounding. 1.5f and 0.75f are exact in binary and arrive
    // unchanged, but 0.1f would arrive as about 0.100000001.
    const auto f = [](float v) { return RemoteValue::Float(static_cast<double>(v)); };
    const auto t = [](const char* v) { return RemoteValue::Text(v); };

    // Long JSON texts are split into adjacent raw literals that are joined with nothing in
    // between, so the comma between two elements must sit inside one of the pieces. A member given
    // here wins over the initialiser in its record: New_Rate_Reward_Data yields
    // stars_to_give_reward 1 and rate_frequency 2, not the 5 and 5 of RateRemoteData. Unusual
    // spellings such as EpicContainerKeysNedeed are part of the key, and changing one here alone
    // would make lookups by the old name miss.
    return {
        {"double_crosspromotion_active", b(false)},
        {"car_prices_values", t(R"({"list_car_prices": []})")},
        {"show_onloaded_ad", b(false)},
        {"splash_time", i(5)},
        {"times_ask_for_ad", i(5)},
        {"rewardedad_matchestoshow", i(5)},
        {"rewarded_silver", i(2000)},
        {"rewarded_gold", i(1)},
        {"upgrade_price_modifier", f(1.5f)},
        {"show_rewarded_menu", b(true)},
        {"safebox_active", b(true)},
        {"games_in_double_ad", t(CITYDRIVE_DOUBLE_AD_GAME_1 ";" CITYDRIVE_DOUBLE_AD_GAME_2)},
        {"show_splash_continue_button", b(false)},
        {"CarPriceMultiplier", t("1.0")},
        {"crosspromotion_spenders", b(true)},
        {"FreePackConfig",
         t(R"({"car_type":9,"enabled":false,"levels_to_complete":10,"silver_coins":500,"gold_coins":5})")},
        {"AdsRemoteController",
         t(R"({ "banner_enabled":false,"interstitial_enabled":true,"reward_enabled":true,"onload_enabled":true})")},
        {"RewardedVideoList",
         t(R"({"list":[{"is_silver_coin":true,"count":50},{"is_silver_coin":true,"count":100},)"
           R"({"is_silver_coin":true,"count":150},{"is_silver_coin":true,"count":200},)"
           R"({"is_silver_coin":true,"count":250},{"is_silver_coin":true,"count":500},)"
           R"({"is_silver_coin":false,"count":5}]})")},
        {"video_rewarded_rotation_hours", i(240)},
        {"new_rewarded_enabled", b(true)},
        {"safebox_max_cant", i(1)},
        {"safebox_gold_probability", i(20)},
        {"safebox_gold_coins_reward", i(1)},
        {"safebox_min_coins_reward", i(1)},
        {"safebox_max_coins_reward", i(5)},
        {"safebox_hours", i(24)},
        {"safebox_reward", b(true)},
        {"upgrades_base_modifier", f(0.75f)},
        {"time_refresh_video_available", t("1.0")},
        {"ReferralRemoteValues",
         t(R"({"referral_enabled":false,"sender_reward_set":{"quantity":2000,"type":0},)"
           R"("receiver_reward_set":{"quantity":2000,"type":0},"missions_to_complete":2})")},
        {"menu_banner_active", b(false)},
        {"freeride_interstitial_active", b(true)},
        {"gameover_reward_ad",
         t(R"({"non_agressive_reward_enabled":true,"agressive_reward_enabled":true,)"
           R"("popup_percentage":0.1,"popup_countdown_time":5})")},
        {"daily_gift_popups", b(true)},
        {"daily_gift_matches_to_show", i(2)},
        {"show_timer_rewarded_ad", b(true)},
        {"show_freecoins_rewarded_ad", b(true)},
        {"show_videos_count_rewarded_ad", b(true)},
        {"show_total_coins_count_rewarded_ad", b(true)},
        {"show_ad_open_rewarded_ad", b(true)},
        {"HoursToMissionRotation", i(6)},
        {"MaxMissionsFreerideActives", i(5)},
        {"url_privacy_policy", t(CITYDRIVE_URL_PRIVACY_POLICY)},
        {"HoursToGiftsRotation", i(6)},
        {"MaxSecretGiftsActives", i(3)},
        {"notification_inactivity_notification_days", i(3)},
        // This default and the next one were authored with a comma after the last member and with
        // mixed letter case; the record reader accepts both, so they are kept as shipped.
        {"New_Rate_Reward_Data",
         t(R"({"rate_type":"0","stars_to_give_reward":1,"rate_frequency":2,"rate_session_repeats":true,)"
           R"("time_in_free_ride_to_rate":60,"reward_rate_amount":3000,"rate_native":false,"coin_type_reward":0,})")},
        {"notification_settings",
         t(R"( {"enable_ios_notification":true,"enable_android_notification":true,"Cant_missions":3,"cant_sessions":2,})")},
        {"url_terms_of_use", t(CITYDRIVE_URL_TERMS_OF_USE)},
        {"drift_score_multiplier", t("0.05")},
        {"cross_promo_mode", i(0)},
        {"cross_promo_exp", i(0)},
        {"rewarded_interstitial_revive",
         t(R"({"enable_revive":false,"percentage_arrive":80,"percentage_truck":80,"percentage_park":80,)"
           R"("percentage_checkpoint":80,"percentage_Race":80,"destruction_revive":true,"time_up_revive":true,)"
           R"("discount_seconds":10,"reward_skip_seconds":5,"times_show_reward":1})")},
        {"DailyGiftFirstList",
         t(R"({"list":[{"giftType":1,"details":2000,"SpecialGift":false},{"giftType":2,"details":5,"SpecialGift":false},)"
           R"({"giftType":1,"details":3000,"SpecialGift":true},{"giftType":3,"details":41,"SpecialGift":false},)"
           R"({"giftType":1,"details":4000,"SpecialGift":false},{"giftType":1,"details":4500,"SpecialGift":true},)"
           R"({"giftType":2,"details":10,"SpecialGift":false},{"giftType":1,"details":6000,"SpecialGift":false},)"
           R"({"giftType":3,"details":34,"SpecialGift":false},{"giftType":1,"details":6500,"SpecialGift":true},)"
           R"({"giftType":1,"details":7000,"SpecialGift":false},{"giftType":2,"details":10,"SpecialGift":true},)"
           R"({"giftType":2,"details":15,"SpecialGift":false},{"giftType":1,"details":8000,"SpecialGift":false},)"
           R"({"giftType":3,"details":45,"SpecialGift":false}]})")},
        {"DailyGiftVideoEnabled", b(true)},
        {"CantRewardGameOver", i(1)},
        {"EpicContainerMaxKeysPerDay", i(200)},
        {"EpicContainerKeysNedeed", i(800)},
        {"EpicContainerMaxKeysPerMission", i(20)},
        {"EpicContainerCooldownDailyKeys", i(420)},
        {"EpicContainerRestartTime", i(24)},
        {"EpicContainerDuration", i(168)},
        {"EpicContainerIsOn", b(true)},
        {"EpicContainerGoldCoinsReward_small", i(18)},
        {"EpicContainerSilverCoinsReward_small", i(10000)},
        {"EpicContainerGoldCoinsReward_big", i(180)},
        {"EpicContainerSilverCoinsReward_big", i(240000)},
        {"GameOverFreePosition", i(1)},
        {"url_survey", t("")},
        {"survey_prize", i(0)},
        {"survey_typeCoin", i(0)},
        {"survey_missionsRequiredToShowPopUp", i(25)},
        // Read by nothing in this version; still handed to the service so older remote set-ups keep
        // their meaning.
        {"NewCarsConfig", t(R"({"old_users_sessions":2,"new_users_sessions":0,"enable":true})")},
        {"RewardedVideoActive", b(true)},
        {"CofreRewardedCount", t("3;3")},
        {"ChestRewardedInfo", t(R"({"IsGoldChest":false,"Reward":"30;70"})")},
        {"Rate_Reward_Data",
         t(R"({"enable_rate_second_variant":true,"reward_rate_amount":3000,"coin_type_reward":0,"stars_to_give_reward":1})")},
        {"AdsIntermittenceNoSpenders", i(85)},
        {"AdsIntermittenceSpenders", i(100)},
    };
}

}  // namespace

const std::map<std::string, RemoteValue>& RemoteConfigDefaults::All() {
    // The first caller builds the map while concurrent callers wait, so every thread sees it
    // complete. Nothing modifies it afterwards, which lets reads go without a lock.
    static const std::map<std::string, RemoteValue> defaults = Build();
    return defaults;
}
