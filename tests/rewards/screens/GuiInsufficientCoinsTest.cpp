#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"
#include "rewards/screens/GuiInsufficientCoins.h"
#include "tests/rewards/screens/RewardScreensWorld.h"

namespace {

class GuiInsufficientCoinsTest : public rewardstest::RewardScreensWorld {
protected:
    /// Opens the popup for `coinType` as a failed purchase does: by name, the type by message.
    GuiInsufficientCoins* Open(const std::string& coinType) {
        engine::GameObject* screen = GuiManager::Instance()->AddGui(GuiInsufficientCoins::kScreen);
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        EXPECT_EQ(screen->SendMessage("SetCoinType", std::any(coinType)), 1);
        Step(2);
        return screen->GetComponent<GuiInsufficientCoins>();
    }
    static float Gold() { return Store()->FindCurrency(eCurrency::coin2)->stock(); }
    /// The caption of the offer's look on show.
    static std::string Caption() {
        engine::GameObject* text = Find("GuiInsufficientCoins/Panel/RewardedEnabled/Text");
        if (!text) text = Find("GuiInsufficientCoins/Panel/RewardedDisabled/Text");
        return text ? text->GetComponent<engine::Text>()->text : "";
    }
};

// The offer is open for a known currency whose remote amount is above 0, with that currency's coin.
TEST_F(GuiInsufficientCoinsTest, TheOfferIsOpenOnlyForAPayingCurrency) {
    struct Case {
        const char* remote;
        const char* coinType;
        bool open;
        bool goldIcon;
    };
    const Case cases[] = {
        {"{}", "coin1", true, false},
        {"{}", "coin2", true, true},
        {R"({"rewarded_gold": 0})", "coin2", false, true},
        {R"({"rewarded_gold": 0})", "coin1", true, false},
        {R"({"rewarded_silver": 0})", "coin1", false, false},
        {"{}", "gems", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.remote) + " " + c.coinType);
        Remote(c.remote);
        GuiInsufficientCoins* popup = Open(c.coinType);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->OfferOpen(), c.open);
        EXPECT_EQ(Shown("GuiInsufficientCoins/Panel/RewardedEnabled"), c.open);
        EXPECT_EQ(Shown("GuiInsufficientCoins/Panel/RewardedDisabled"), !c.open);
        EXPECT_EQ(popup->_videoButton->interactable, c.open);
        EXPECT_EQ(Shown("GuiInsufficientCoins/Panel/IconCoin2"), c.goldIcon);
        EXPECT_EQ(Shown("GuiInsufficientCoins/Panel/IconCoin1"), !c.goldIcon);
        EXPECT_EQ(Caption(), "Watch video for coins");
        popup->Close();
        Step(2);
        EXPECT_FALSE(IsOpen(GuiInsufficientCoins::kScreen));
    }
}

// Another screen's video pays nothing here; the popup's own watched video pays its currency once,
// shows its celebration and closes the popup.
TEST_F(GuiInsufficientCoinsTest, OnlyItsOwnWatchedVideoPaysOnce) {
    GuiInsufficientCoins* popup = Open("coin2");
    ASSERT_NE(popup, nullptr);
    const float gold = Gold();
    const float silver = Silver();
    ads->ShowRewardedAd("GuiCarSelection");
    Step(30);
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(IsOpen(GuiInsufficientCoins::kScreen));

    popup->GoVideo();
    popup->GoVideo();
    ASSERT_TRUE(StepUntil([] { return !IsOpen(GuiInsufficientCoins::kScreen); }));
    Step(30);
    EXPECT_EQ(Gold(), gold + 1) << "remote default: one gold coin";
    EXPECT_EQ(Silver(), silver);
    ASSERT_TRUE(IsOpen("GuiStoreCelebrations"));
    EXPECT_TRUE(Shown("GuiStoreCelebrations/Panel/CoinsAward"));
}

// A video not watched to the end pays nothing, shows the unfinished-video notice and closes the
// popup; the popup cannot be closed while its video is on its way (its answer would be lost).
TEST_F(GuiInsufficientCoinsTest, AnUnfinishedVideoPaysNothingAndSaysSo) {
    GuiInsufficientCoins* popup = Open("coin1");
    ASSERT_NE(popup, nullptr);
    const float silver = Silver();
    popup->GoVideo();
    popup->Close();
    EXPECT_TRUE(IsOpen(GuiInsufficientCoins::kScreen));
    ads->onAdRewardedClosedResult("false");
    Step(30);
    EXPECT_EQ(Silver(), silver);
    EXPECT_FALSE(IsOpen(GuiInsufficientCoins::kScreen));
    EXPECT_TRUE(IsOpen("GuiFinishVideo"));
    EXPECT_FALSE(IsOpen("GuiStoreCelebrations"));
}

}  // namespace
