// The menus' coin counters against a real store: how they roll towards a new balance, where they
// snap, and the animator cue while a balance grows, in both the canvas and the 3D form.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "garage/Currency.h"
#include "garage/MyStore.h"
#include "garage/StoragePrefs.h"
#include "garage/StoreInventorySerializer.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"
#include "ui/ShowCoins.h"

namespace {

// Gives each test a real store with its preferences in a temporary folder and known balances of
// 1000 silver and 50 gold. MakeCounters then builds counters that start from whatever the store
// holds at that moment.
class ShowCoinsTest : public testsupport::GameWorldFixture {
protected:
    ShowCoinsTest() {
        // The folder is redirected before anything is deleted, so DeleteAll clears the temporary
        // data and not a player's saved preferences.
        engine::DataFolder::SetPath(data.Path());
        engine::PlayerPrefs::DeleteAll();
        auto* object = engine::GameObject::Create("Store");
        object->AddComponent<KvLib::Store::StoragePrefs>();
        object->AddComponent<KvLib::Store::StoreInventorySerializer>();
        store = object->AddComponent<MyStore>();
        Step();
        SetBalances(1000, 50);
    }
    // Runs while the data member still exists, since members are destroyed after the destructor's
    // body.
    ~ShowCoinsTest() override { engine::PlayerPrefs::DeleteAll(); }

    // Sets absolute balances rather than adding to them; coin1 is the silver and coin2 the gold.
    void SetBalances(float silver, float gold) {
        store->FindCurrency(eCurrency::coin1)->stock(silver);
        store->FindCurrency(eCurrency::coin2)->stock(gold);
    }

    /// Counters as a menu carries them: two texts (canvas or 3D) and two animators, made inactive
    /// and switched on once the fields are set, as a template does.
    ShowCoins* MakeCounters(bool is3D) {
        auto* root = engine::GameObject::Create("Coins");
        root->SetActive(false);
        auto* silver = engine::GameObject::Create("Silver", root->transform());
        auto* gold = engine::GameObject::Create("Gold", root->transform());
        for (engine::GameObject* go : {silver, gold}) {
            if (is3D) go->AddComponent<engine::TextMesh>();
            else go->AddComponent<engine::Text>();
        }
        // Both cue pointers are replaced on each call, so in a loop they belong to the counters
        // made last.
        silverCue = silver->AddComponent<engine::Animator>();
        goldCue = gold->AddComponent<engine::Animator>();
        auto* coins = root->AddComponent<ShowCoins>();
        coins->_is3D = is3D;
        coins->_coins1 = silver;
        coins->_coins2 = gold;
        coins->_animatorCoinsSilver = silverCue;
        coins->_animatorCoinsGold = goldCue;
        root->SetActive(true);
        return coins;
    }

    // Reads either form of text. The "?" matches no expected number, so a counter object without a
    // text fails the comparison instead of crashing.
    static std::string Shown(const engine::Ref<engine::GameObject>& object) {
        if (auto* text = object->GetComponent<engine::Text>()) return text->text;
        if (auto* text = object->GetComponent<engine::TextMesh>()) return text->text();
        return "?";
    }

    testsupport::TempDir data;
    MyStore* store = nullptr;
    engine::Animator* silverCue = nullptr;
    engine::Animator* goldCue = nullptr;
};

TEST_F(ShowCoinsTest, CountersStartAtTheBalancesWithoutRollingInBothForms) {
    for (const bool is3D : {false, true}) {
        SCOPED_TRACE(is3D ? "3D texts" : "canvas texts");
        ShowCoins* coins = MakeCounters(is3D);
        // Checked before any frame has run: the values are taken over on activation, and only the
        // texts are read after a frame.
        EXPECT_EQ(coins->ShownSilver(), 1000.0f);
        EXPECT_EQ(coins->ShownGold(), 50.0f);
        Step();
        EXPECT_EQ(Shown(coins->_coins1), "1,000");
        EXPECT_EQ(Shown(coins->_coins2), "50");
        EXPECT_FALSE(silverCue->GetBool("addSilverCoins"));
    }
}

TEST_F(ShowCoinsTest, LargeGrantsRollSlowlyThenFastLossesAlwaysFast) {
    // After one frame of 1/60 s a counter has covered frame time x 8 (fast) or x 2 (slow) of the gap.
    struct Case {
        const char* what;
        float silver, gold;  // the new balances (from 1000 and 50)
        float silverFraction, goldFraction;
    };
    // The threshold shows in the first two cases. A grant of 149 reaches 1000 + 149 * 8 / 60 =
    // 1019.87 after one frame, while a grant of 150 reaches only 1000 + 150 * 2 / 60 = 1005.
    const float fast = 8.0f / 60.0f, slow = 2.0f / 60.0f;
    const Case cases[] = {
        {"grants of 149 silver and 19 gold roll fast", 1149, 69, fast, fast},
        {"grants of 150 silver and 20 gold roll slowly", 1150, 70, slow, slow},
        {"a large silver grant beside a small gold one", 6000, 60, slow, fast},
        {"large losses roll fast", 100, 0, fast, fast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetBalances(1000, 50);
        // The counters are made while the store still holds the old balances. Made after the
        // change, they would start at the new values and have nothing to roll.
        ShowCoins* coins = MakeCounters(false);
        SetBalances(c.silver, c.gold);
        Step();
        // Each counter picks its own speed. In the mixed case silver goes slowly to about 1166.67
        // while gold goes fast to about 51.33.
        EXPECT_NEAR(coins->ShownSilver(), 1000 + (c.silver - 1000) * c.silverFraction, 0.01f);
        EXPECT_NEAR(coins->ShownGold(), 50 + (c.gold - 50) * c.goldFraction, 0.01f);
        EXPECT_EQ(silverCue->GetBool("addSilverCoins"), c.silver > 1000);
        EXPECT_EQ(goldCue->GetBool("addGoldCoins"), c.gold > 50);
    }
}

TEST_F(ShowCoinsTest, AGrantSpeedsUpForTheLastCoinsAndEndsExactly) {
    ShowCoins* coins = MakeCounters(true);
    SetBalances(6000, 50);
    int frames = 0, slowFrames = 0;
    // The limit of 1800 frames, 30 seconds, turns a counter that never arrives into a failure
    // instead of an endless loop.
    while (coins->ShownSilver() != 6000.0f && frames < 60 * 30) {
        const float gap = 6000.0f - coins->ShownSilver();
        Step();
        // The share of the remaining gap closed in this frame. The steps shrink with the gap: the
        // first one takes 5000 / 30, about 166.67, and leaves about 4833.33.
        const float covered = (gap - (6000.0f - coins->ShownSilver())) / gap;
        if (gap >= 150.0f) {
            ++slowFrames;
            EXPECT_NEAR(covered, 2.0f / 60.0f, 1e-3f) << "slow while 150 or more are missing";
        } else if (coins->ShownSilver() != 6000.0f) {
            // The frame that lands on the balance is left out, because its jump covers the whole
            // gap and not a fixed share of it.
            EXPECT_NEAR(covered, 8.0f / 60.0f, 1e-3f) << "fast for the last 150";
        }
        ++frames;
    }
    EXPECT_GT(slowFrames, 0);
    EXPECT_EQ(coins->ShownSilver(), 6000.0f) << "within 3 coins it jumps to the balance";
    EXPECT_EQ(Shown(coins->_coins1), "6,000");
    EXPECT_TRUE(silverCue->GetBool("addSilverCoins")) << "set in the frame it arrives";
    Step();
    EXPECT_FALSE(silverCue->GetBool("addSilverCoins")) << "cleared once the counter rests";
}

TEST_F(ShowCoinsTest, WithinThreeCoinsTheCounterJumpsBothWays) {
    struct Case {
        float silver;
        bool cue;
    };
    // A gap of exactly 3 already jumps; rolling would show only about 1000.4 after the frame. The
    // jump down sets no cue, because the cue marks growth alone.
    for (const Case& c : {Case{1003, true}, Case{997, false}}) {
        SCOPED_TRACE(c.silver);
        SetBalances(1000, 50);
        ShowCoins* coins = MakeCounters(false);
        SetBalances(c.silver, 50);
        Step();
        EXPECT_EQ(coins->ShownSilver(), c.silver);
        EXPECT_EQ(silverCue->GetBool("addSilverCoins"), c.cue);
    }
}

}  // namespace
