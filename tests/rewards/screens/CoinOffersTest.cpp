#include <gtest/gtest.h>

#include <string>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"
#include "rewards/screens/DoubleButtonRewarded.h"
#include "rewards/screens/GuiDoubleCoins.h"
#include "tests/rewards/screens/RewardScreensWorld.h"

namespace {

// The menu offers' process values, as a fresh process has them.
void ForgetOffers() {
    Configuration& configuration = Configuration::Instance();
    configuration.IsRewardedadPressInSession = false;
    configuration.IsRewardedadSilverPress = false;
    configuration.IsRewardedadGoldPress = false;
    configuration.GamesPlayedToShowRewarded = 0;
}

class CoinOffersTest : public rewardstest::RewardScreensWorld {
protected:
    CoinOffersTest() { ForgetOffers(); }
    ~CoinOffersTest() override { ForgetOffers(); }

    static float Gold() { return Store()->FindCurrency(eCurrency::coin2)->stock(); }

    /// The screen-button form of the offers on a new object, its two buttons as children.
    DoubleButtonRewarded* MakeDoubleButton() {
        engine::GameObject* root = engine::GameObject::Create("Offers");
        engine::GameObject* gold = engine::GameObject::Create("Gold");
        engine::GameObject* silver = engine::GameObject::Create("Silver");
        gold->transform()->SetParent(root->transform(), false);
        silver->transform()->SetParent(root->transform(), false);
        auto* offers = root->AddComponent<DoubleButtonRewarded>();
        offers->_btnGold = gold;
        offers->_btnSilver = silver;
        offers->_textCoinsGold = gold->AddComponent<engine::Text>();
        offers->_textCoinsSilver = silver->AddComponent<engine::Text>();
        Step(2);
        return offers;
    }
};

// The rest rule, both forms: after an offer was used, a menu built before the next
// "rewardedad_matchestoshow" (5) run starts offers nothing (3D form) or only the unpaid currency
// (screen buttons); afterwards everything returns and the paid flags are cleared.
TEST_F(CoinOffersTest, TheRestRuleHoldsInBothForms) {
    struct Case {
        bool usedInSession;
        int gamesPlayed;
        bool silverPaid, goldPaid;
        bool menuOffers;                 // the 3D offers
        bool buttonSilver, buttonGold;   // the screen buttons
    };
    const Case cases[] = {
        {false, 0, false, false, true, true, true},  // a new process
        {true, 0, true, false, false, false, true},  // just paid silver
        {true, 4, false, true, false, true, false},  // four runs later: still resting
        {true, 5, true, true, true, true, true},     // the fifth run ends the rest
        {false, 2, true, true, true, true, true},    // flags without a use in this process
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "used " << c.usedInSession << ", runs " << c.gamesPlayed << ", paid "
                                          << c.silverPaid << c.goldPaid);
        Configuration& configuration = Configuration::Instance();
        configuration.IsRewardedadPressInSession = c.usedInSession;
        configuration.GamesPlayedToShowRewarded = c.gamesPlayed;
        configuration.IsRewardedadSilverPress = c.silverPaid;
        configuration.IsRewardedadGoldPress = c.goldPaid;

        Load("SceneMenu", 90);
        EXPECT_EQ(Shown("MenuRewarded/BtnRewardSilver"), c.menuOffers);
        EXPECT_EQ(Shown("MenuRewarded/BtnRewardGold"), c.menuOffers);
        if (!c.menuOffers) {
            EXPECT_EQ(Find("MenuRewarded/BtnRewardSilver"), nullptr) << "gone until the menu is built again";
        }

        DoubleButtonRewarded* offers = MakeDoubleButton();
        EXPECT_EQ(Shown("Offers/Silver"), c.buttonSilver);
        EXPECT_EQ(Shown("Offers/Gold"), c.buttonGold);
        EXPECT_EQ(offers->_textCoinsGold->text, "+1");
        EXPECT_EQ(offers->_textCoinsSilver->text, "+2000");
        engine::Object::Destroy(offers->gameObject());
        Step();
    }
}

// With "rewarded_gold" at 0 the gold menu offer never shows; "show_rewarded_menu" off shows none.
TEST_F(CoinOffersTest, RemoteValuesSwitchTheMenuOffers) {
    struct Case {
        const char* remote;
        bool silver, gold;
    };
    const Case cases[] = {
        {R"({"rewarded_gold": 0})", true, false},
        {R"({"rewarded_silver": 0})", false, true},
        {R"({"show_rewarded_menu": false})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        Remote(c.remote);
        Load("SceneMenu", 90);
        EXPECT_EQ(Shown("MenuRewarded/BtnRewardSilver"), c.silver);
        EXPECT_EQ(Shown("MenuRewarded/BtnRewardGold"), c.gold);
    }
}

// The screen buttons pay only the video they asked for, once, celebrate it, and start the rest.
TEST_F(CoinOffersTest, TheScreenButtonsPayOnlyTheirOwnVideo) {
    DoubleButtonRewarded* offers = MakeDoubleButton();
    const float gold = Gold();
    const float silver = Silver();
    ads->ShowRewardedAd("SomeoneElse");
    Step(30);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Silver(), silver);

    offers->showRewardedGold();
    offers->showRewardedGold();
    ASSERT_TRUE(StepUntil([] { return IsOpen("GuiStoreCelebrations"); }));
    Step(30);
    EXPECT_EQ(Gold(), gold + 1);
    EXPECT_EQ(Silver(), silver);
    EXPECT_FALSE(Shown("Offers/Gold"));
    EXPECT_TRUE(Shown("Offers/Silver"));
    const Configuration& configuration = Configuration::Instance();
    EXPECT_TRUE(configuration.IsRewardedadGoldPress);
    EXPECT_FALSE(configuration.IsRewardedadSilverPress);
    EXPECT_TRUE(configuration.IsRewardedadPressInSession);
}

class DoubleCoinsTest : public rewardstest::RewardScreensWorld {
protected:
    ~DoubleCoinsTest() override { engine::Time::SetTimeScale(1.0f); }
    GuiDoubleCoins* Open() {
        engine::GameObject* screen = GuiManager::Instance()->AddGui(GuiDoubleCoins::kScreen);
        EXPECT_NE(screen, nullptr);
        return screen ? screen->GetComponent<GuiDoubleCoins>() : nullptr;
    }
    static std::string Counter() {
        engine::GameObject* counter = Find("GuiDoubleCoins/Panel/Video/Counter");
        return counter ? counter->GetComponent<engine::Text>()->text : "<none>";
    }
};

// The count-down shows whole seconds, halves to even.
TEST(DoubleCoinsCountDown, ShowsTheNearestSecondHalvesToEven) {
    const std::pair<float, int> cases[] = {{3.0f, 3}, {2.6f, 3}, {2.5f, 2}, {1.5f, 2}, {0.5f, 0}, {0.2f, 0}};
    for (const auto& [remaining, shown] : cases) EXPECT_EQ(GuiDoubleCoins::ShownSeconds(remaining), shown) << remaining;
}

// The count-down runs on real time while the game behind is stopped, then closes the popup and
// runs its callback once.
TEST_F(DoubleCoinsTest, TheCountDownRunsOnRealTimeAndClosesOnce) {
    GuiDoubleCoins* popup = Open();
    ASSERT_NE(popup, nullptr);
    int closed = 0;
    popup->SetValues(GuiDoubleCoins::DoubleCoinsPopUp::Video, 350, 2.0f, [&] { ++closed; });
    engine::Time::SetTimeScale(0.0f);
    Step();
    EXPECT_EQ(Counter(), "2 s");
    EXPECT_TRUE(Shown("GuiDoubleCoins/Panel/Video"));
    Step(60);
    EXPECT_EQ(Counter(), "1 s");
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(StepUntil([] { return !IsOpen(GuiDoubleCoins::kScreen); }, 120));
    Step(5);
    EXPECT_EQ(closed, 1);
}

// The video button stops the count-down; the watched video pays the coins once and shows them.
TEST_F(DoubleCoinsTest, TheWatchedVideoStopsTheCountDownAndPays) {
    GuiDoubleCoins* popup = Open();
    ASSERT_NE(popup, nullptr);
    const float silver = Silver();
    int closed = 0;
    popup->SetValues(GuiDoubleCoins::DoubleCoinsPopUp::Video, 350, 1.0f, [&] { ++closed; });
    Step(10);
    popup->ShowRewarded();
    EXPECT_FALSE(popup->CountingDown());
    ASSERT_TRUE(StepUntil([] { return Shown("GuiDoubleCoins/Panel/Reward"); }, 120));
    Step(60);
    EXPECT_TRUE(IsOpen(GuiDoubleCoins::kScreen)) << "no count-down closes the paid look";
    EXPECT_EQ(Silver(), silver + 350);
    EXPECT_EQ(closed, 0);
    popup->Close();
    Step(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Silver(), silver + 350);
}

}  // namespace
