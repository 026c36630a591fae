#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "rewards/screens/GuiShowAds.h"
#include "tests/rewards/screens/RewardScreensWorld.h"

namespace {

// The in-game scene's timed advert, on a short wait, with the mode selected as the run would have it.
class GuiShowAdsTest : public rewardstest::RewardScreensWorld {
protected:
    GuiShowAdsTest() : missions(MissionScriptable::Load()) {
        MissionScreens::Services().missionManager = [this] { return missions.get(); };
    }
    ~GuiShowAdsTest() override { MissionScreens::Services() = {}; }

    GuiShowAds* Place(eMission mode) {
        missions->MissionInfo = {mode, 0};
        auto doc = engine::Template::Load("ui/GuiShowAds.json");
        engine::GameObject* object = doc ? doc->Instantiate(nullptr) : nullptr;
        EXPECT_NE(object, nullptr);
        auto* advert = object ? object->GetComponent<GuiShowAds>() : nullptr;
        if (advert) {
            advert->_TimeToShowAds = 1.0f;
            advert->_popupTime = 2.0f;
            ref = object;
        }
        return advert;
    }
    static std::string Notice() {
        engine::GameObject* text = engine::GameObject::Find("GuiShowAds(Clone)/Container/Text");
        if (!text) text = engine::GameObject::Find("GuiShowAds/Container/Text");
        return text && text->activeInHierarchy() ? text->GetComponent<engine::Text>()->text : "";
    }

    std::unique_ptr<MissionScriptable> missions;
    engine::Ref<engine::GameObject> ref;
};

// Outside free ride the advert leaves at once.
TEST_F(GuiShowAdsTest, LeavesInAnyModeButFreeRide) {
    ASSERT_NE(Place(eMission::Arrive), nullptr);
    Step(2);
    EXPECT_FALSE(ref);
}

// In free ride, after the wait the notice counts down, then one advert plays; it pays nothing, and
// a new wait begins once it was watched.
TEST_F(GuiShowAdsTest, CountsDownThenPlaysOneAdvertThatPaysNothing) {
    ASSERT_TRUE(missions);
    GuiShowAds* advert = Place(eMission::Freeride);
    ASSERT_NE(advert, nullptr);
    const float silver = Silver();
    Step(30);
    EXPECT_EQ(Notice(), "") << "nothing before the wait is over";
    ASSERT_TRUE(StepUntil([] { return !Notice().empty(); }, 120));
    EXPECT_EQ(Notice(), "Advert in 1 seconds");
    ASSERT_TRUE(StepUntil([&] { return advert->AdvertAsked(); }, 180));
    ASSERT_TRUE(StepUntil([&] { return !advert->AdvertAsked(); }, 120)) << "the watched advert ends the turn";
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(Silver(), silver);
    EXPECT_TRUE(ref) << "free ride keeps it for the next turn";
}

}  // namespace
