/*
 * Checks that score and distance accumulate in PlayerPrefs, that the best drift keeps the maximum,
 * and that a total stops at the top of int. Short-lived Scores objects do the reporting, so
 * nothing can carry over except through the preferences.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/PlayerPrefs.h"
#include "rewards/Scores.h"
#include "tests/support/TempDir.h"

namespace {

class ScoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Open(_data.Path());
        engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override { engine::PlayerPrefs::Close(); }

    testsupport::TempDir _data;
};

}  // namespace

TEST_F(ScoresTest, TotalsAddUpAndTheBestDriftOnlyRises) {
    Scores().reportScore(1200);
    Scores().reportScore(-200);
    Scores().reportDistance(40);
    Scores().reportDistance(12);
    // The best goes 300, 300, 300, 450: the lower 120 and the repeated 300 change nothing.
    for (int drift : {300, 120, 300, 450}) Scores().reportBestdrift(drift);
    engine::PlayerPrefs::Close();  // the totals are stored, not held
    engine::PlayerPrefs::Open(_data.Path());
    const Scores scores;
    EXPECT_EQ(scores.getScore(), 1000);
    EXPECT_EQ(scores.getDistance(), 52);
    EXPECT_EQ(scores.getBestdrift(), 450);
}

TEST_F(ScoresTest, ALongCareerNeverWrapsATotal) {
    // Only 5 are left below the limit, so adding 100 must stop there.
    engine::PlayerPrefs::SetInt("Distance", std::numeric_limits<int>::max() - 5);
    Scores().reportDistance(100);
    EXPECT_EQ(Scores().getDistance(), std::numeric_limits<int>::max());
}
