#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/AdsRemoteController.h"
#include "platform/LocalRemoteConfigService.h"
#include "platform/RemoteConfigManager.h"
#include "rewards/screens/Check_Ads_Visualization.h"
#include "rewards/screens/UISafeAreaBanner.h"
#include "tests/rewards/screens/RewardScreensWorld.h"

namespace {

// Each kind follows its switch; a switch the record lacks counts as on, and the built-in record
// hides the banner only.
TEST(CheckAdsVisualization, EachKindFollowsItsSwitch) {
    struct Case {
        const char* json;
        bool banner, interstitial, reward, bannerOrInterstitial;
    };
    const Case cases[] = {
        {"{}", true, true, true, true},
        {R"({"banner_enabled": false})", false, true, true, true},
        {R"({"banner_enabled": false, "interstitial_enabled": false})", false, false, true, false},
        {R"({"reward_enabled": false, "interstitial_enabled": false})", true, false, false, true},
        {"not json", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const AdsRemoteController record = AdsRemoteController::FromJson(c.json);
        EXPECT_EQ(Check_Ads_Visualization::Shown(Ads_Type::Banner, record), c.banner);
        EXPECT_EQ(Check_Ads_Visualization::Shown(Ads_Type::Interstitial, record), c.interstitial);
        EXPECT_EQ(Check_Ads_Visualization::Shown(Ads_Type::Reward, record), c.reward);
        EXPECT_EQ(Check_Ads_Visualization::Shown(Ads_Type::Banner_Interstitial, record), c.bannerOrInterstitial);
    }
}

class AdLayoutTest : public rewardstest::RewardScreensWorld {};

// Created with the built-in remote values, a banner object hides itself and the others stay.
TEST_F(AdLayoutTest, TheBuiltInValuesHideOnlyTheBannerObjects) {
    const std::pair<Ads_Type, bool> cases[] = {{Ads_Type::Banner, false},
                                               {Ads_Type::Interstitial, true},
                                               {Ads_Type::Reward, true},
                                               {Ads_Type::Banner_Interstitial, true}};
    for (const auto& [type, shown] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        engine::GameObject* object = engine::GameObject::Create("Follows");
        object->AddComponent<Check_Ads_Visualization>()->ads_type = type;
        Step(2);
        EXPECT_EQ(object->activeSelf(), shown);
        engine::Object::Destroy(object);
        Step();
    }
}

// Made before the first fetch, the layout moves only once the fetch has landed, by the distance
// the fetched record selects, and only once.
TEST_F(AdLayoutTest, TheBannerShiftWaitsForTheFetchAndHappensOnce) {
    if (RemoteConfigManager* previous = RemoteConfigManager::Instance()) {
        engine::Object::Destroy(previous->gameObject());
        Step();
    }
    testsupport::TempDir folder;
    LocalRemoteConfigService::Options options;
    options.file = folder.Path() / "remote_config.json";
    std::ofstream(options.file) << R"({"AdsRemoteController": "{\"banner_enabled\":true}"})";
    auto* remote = engine::GameObject::Create("Services")->AddComponent<RemoteConfigManager>(
        std::make_unique<LocalRemoteConfigService>(options));

    engine::GameObject* bar = engine::GameObject::Create("Bar");
    auto* layout = bar->AddComponent<UISafeAreaBanner>();
    layout->_positionBannerSafeArea = 90.0f;
    layout->_positionScreen = 20.0f;
    Step(10);
    EXPECT_FALSE(layout->Moved());
    EXPECT_FLOAT_EQ(bar->transform()->position().y, 0.0f);

    remote->Initialize();
    // The fetch ends on a worker thread: this bounds a wait, it measures no speed.
    for (int i = 0; i < 5000 && !remote->IsInitialized(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    ASSERT_TRUE(remote->IsInitialized());
    Step(5);
    EXPECT_TRUE(layout->Moved());
    EXPECT_FLOAT_EQ(bar->transform()->position().y, 90.0f);
    Step(30);
    EXPECT_FLOAT_EQ(bar->transform()->position().y, 90.0f) << "moved once";
}

// With the fetch already done, the move happens at once, by the distance of a screen without banner
// when the record switches the banner off.
TEST_F(AdLayoutTest, AFetchedRecordWithoutBannerMovesByTheScreenDistance) {
    Remote(R"({"AdsRemoteController": "{\"banner_enabled\":false}"})");
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    auto* layout = bar->AddComponent<UISafeAreaBanner>();
    layout->_positionBannerSafeArea = 90.0f;
    layout->_positionScreen = 20.0f;
    Step(3);
    EXPECT_TRUE(layout->Moved());
    EXPECT_FLOAT_EQ(bar->transform()->position().y, 20.0f);
}

}  // namespace
