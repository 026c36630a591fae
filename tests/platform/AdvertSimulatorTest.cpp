/*
 * Checks that the simulator answers each advert request once and in order, either at once with
 * "false" or, in the timed mode, with "true" after enough Tick time has passed.
 */
#include <gtest/gtest.h>

#include "platform/AdvertSimulator.h"

TEST(AdvertSimulatorTest, AnswersEachRequestExactlyOnceInTurn) {
    std::vector<std::string> answers;
    AdvertSimulator declining({}, [&](const std::string& m, const std::string& r) { answers.push_back(m + "=" + r); });
    // No Tick follows, so the answer must arrive within Request itself.
    declining.Request("onAdWinClosedResult", "OnWin");
    EXPECT_EQ(answers, std::vector<std::string>{"onAdWinClosedResult=false"});
    EXPECT_FALSE(declining.IsShowing());

    answers.clear();
    AdvertSimulator showing({AdvertSimulation::Mode::ShowFor, 2.0f},
                            [&](const std::string& m, const std::string& r) { answers.push_back(m + "=" + r); });
    // A listener asking for the next advert from inside its answer is queued behind the rest.
    bool asked = false;
    showing.SetAnswer([&](const std::string& m, const std::string& r) {
        answers.push_back(m + "=" + r);
        // Without this flag each answer would queue another advert, and the simulator would still
        // be showing one at the end.
        if (!asked) {
            asked = true;
            showing.Request("onAdRewardInterstitialClosedResult", "again");
        }
    });
    showing.Request("onAdLoseClosedResult", "OnLose");
    showing.Request("onAdRewardedClosedResult", "ShowRewardedAd");
    // The zero and negative steps must not trigger extra answers. The three closing steps of 10
    // each exceed the 2-second display time.
    const double ticks[] = {1.0, 0.5, 0.0, -3.0, 0.6, 1.9, 0.2, 10.0, 10.0, 10.0};
    for (double t : ticks) showing.Tick(t);
    EXPECT_EQ(answers, (std::vector<std::string>{"onAdLoseClosedResult=true", "onAdRewardedClosedResult=true",
                                                 "onAdRewardInterstitialClosedResult=true"}));
    EXPECT_FALSE(showing.IsShowing());
}
