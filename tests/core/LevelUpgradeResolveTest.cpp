/*
 * Exercises the tree of car upgrades and its JSON file: a node for each car holds one state per
 * upgrade kind, with the levels owned and the one equipped. Tests prepare a source such as a fake
 * store, legacy preference keys or a hand-written file, let the code load or build the tree, and
 * compare memory with the text read back from disk. Saving an equipped level also records it as
 * owned and rewrites the file, so both sides must match afterwards.
 */
#include <gtest/gtest.h>

#include "core/LevelUpgradeResolve.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/core/StateFixture.h"

using engine::PlayerPrefs;
using L = eUpgradeLevel;
using K = eUpgradeIndex;

namespace {

class LevelUpgradeResolveTest : public StateFixture {
protected:
    // Lists owned levels in stored order, unsorted. An empty result covers both a kind without a
    // state and a state that owns nothing.
    std::vector<L> Owned(eCar car, K kind) {
        const UpgradeNode node = LevelUpgradeResolve::GetNodeUpgrade(car);
        const UpgradeState* state = LevelUpgradeResolve::GetStateUpgrade(node, kind);
        return state ? state->level : std::vector<L>{};
    }
    FakeUpgradeStore _store;
};

constexpr eCar kCar3 = eCar::carClio;

}  // namespace

TEST_F(LevelUpgradeResolveTest, FreshInstallHas47EmptyNodesInDescendingOrder) {
    // False says there was no file to load, yet the call leaves a fresh one behind: 46 down to 0
    // makes the 47 nodes.
    EXPECT_FALSE(LevelUpgradeResolve::LoadFile());
    const auto reread = LevelUpgradeResolve::FromJson(Plain(LevelUpgradeResolve::Path()));
    ASSERT_TRUE(reread);
    ASSERT_EQ(reread->nodes.size(), 47u);
    EXPECT_EQ(reread->nodes.front().car, eCar::carGoKart);
    EXPECT_EQ(reread->nodes.back().car, eCar::carGolf);
    EXPECT_EQ(Plain(LevelUpgradeResolve::Path()).rfind("{\"nodes\":[{\"car\":46,\"upgrades\":[]},{\"car\":45,", 0), 0u);
    for (const auto& node : reread->nodes) EXPECT_TRUE(node.upgrades.empty());
    EXPECT_TRUE(LevelUpgradeResolve::LoadFile()) << "the second start loads the file";
}

TEST_F(LevelUpgradeResolveTest, FirstRunBuildsFromLegacyProductsMasksAndLevelProducts) {
    // The digit after UP picks the kind: 0 speed, 1 acceleration, 2 grip, 3 race. A product of
    // this older form counts as Level3, so "29UP3" gives car 29 the race upgrade at Level3.
    _store.boughtIds = {"carClioUP0", "carClioUP2", "29UP3"};
    _store.levels = {
        {eCar::carGolf, K::UpgradeSpeed, L::Level1, true},
        {eCar::carGolf, K::UpgradeSpeed, L::Level2, true},
        {eCar::carGolf, K::UpgradeGrip, L::Level2, false},   // not bought
        {eCar::carGolf, K::UpgradeRace, L::BaseLevel, true},  // base level is never a purchase
        {kCar3, K::UpgradeSpeed, L::Level3, true},            // already equipped at 3: nothing changes
        {kCar3, K::UpgradeGrip, L::Level3, true},             // owned, not equipped: nothing changes
        {kCar3, K::UpgradeAcceleration, L::Level1, true},
    };
    ICoinStore::SetCurrent(&_store);
    PlayerPrefs::SetInt("CUcarClio", 1);  // only speed was switched on
    // Bit n of the mask switches on the kind with digit n, so 8, which is 1 << 3, equips race for
    // car 29. Clio's mask of 1 leaves its grip owned but unequipped.
    PlayerPrefs::SetInt("CU29", 8);
    LevelUpgradeResolve::InitUpgrades();

    const struct {
        eCar car;
        K kind;
        L equipped;
        std::vector<L> owned;
    } cases[] = {
        {kCar3, K::UpgradeSpeed, L::Level3, {L::Level3}},
        {kCar3, K::UpgradeGrip, L::BaseLevel, {L::Level3}},
        {kCar3, K::UpgradeAcceleration, L::Level1, {L::Level1}},
        {static_cast<eCar>(29), K::UpgradeRace, L::Level3, {L::Level3}},
        {eCar::carGolf, K::UpgradeSpeed, L::Level2, {L::Level1, L::Level2}},
        {eCar::carGolf, K::UpgradeGrip, L::BaseLevel, {}},
        {eCar::carGolf, K::UpgradeRace, L::BaseLevel, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelUpgradeResolve::GetLevelEquipped(c.car, c.kind), c.equipped) << eCarName(c.car);
        EXPECT_EQ(Owned(c.car, c.kind), c.owned) << eCarName(c.car);
    }
    EXPECT_EQ(LevelUpgradeResolve::FromJson(Plain(LevelUpgradeResolve::Path())), *LevelUpgradeResolve::Data());
}

TEST_F(LevelUpgradeResolveTest, EquipAndBuySequences) {
    LevelUpgradeResolve::InitUpgrades();
    const struct {
        L equip;
        std::vector<L> owned;
        L max;
    } steps[] = {
        {L::Level3, {L::Level3}, L::Level3},                      // a car without a state gets one
        {L::Level2, {L::Level3, L::Level2}, L::Level3},
        {L::Level3, {L::Level3, L::Level2}, L::Level3},           // no second 3
        {L::Level1, {L::Level3, L::Level2, L::Level1}, L::Level3},
    };
    // Rows build on each other: equipping a level not yet owned appends it, which gives 3, then
    // 3,2, then 3,2,1. The maximum follows the owned levels, so it stays at 3 while 1 is equipped.
    for (const auto& s : steps) {
        LevelUpgradeResolve::SaveLevelEquipped(eCar::carCamaro, K::UpgradeGrip, s.equip);
        EXPECT_EQ(LevelUpgradeResolve::GetLevelEquipped(eCar::carCamaro, K::UpgradeGrip), s.equip);
        EXPECT_EQ(Owned(eCar::carCamaro, K::UpgradeGrip), s.owned);
        EXPECT_EQ(LevelUpgradeResolve::GetMaxLevel(eCar::carCamaro, K::UpgradeGrip), s.max);
        // Every change is on disk at once.
        EXPECT_EQ(LevelUpgradeResolve::FromJson(Plain(LevelUpgradeResolve::Path())), *LevelUpgradeResolve::Data());
    }
    // The neighbours 10 and 8 pin car 9 to its place in the descending order. Grip is index 4 in
    // the file but digit 2 in the legacy product ids, so the two numberings must not be mixed.
    EXPECT_NE(Plain(LevelUpgradeResolve::Path())
                  .find("{\"car\":10,\"upgrades\":[]},{\"car\":9,\"upgrades\":[{\"index\":4,\"equipped\":1,"
                        "\"level\":[3,2,1]}]},{\"car\":8,"),
              std::string::npos);
    EXPECT_EQ(LevelUpgradeResolve::GetMaxLevel(eCar::carCamaro, K::UpgradeSpeed), L::BaseLevel);
    // Car 60 lies beyond the 47 nodes; the query answers BaseLevel instead of failing.
    EXPECT_EQ(LevelUpgradeResolve::GetLevelEquipped(static_cast<eCar>(60), K::UpgradeSpeed), L::BaseLevel);
}

TEST_F(LevelUpgradeResolveTest, CloneAndMaxLevelQueriesLeaveTheTreeAlone) {
    UpgradeNode node(eCar::carMustang);
    UpgradeState grip(K::UpgradeGrip, L::Level2);
    grip.level = {L::Level3, L::Level2, L::Level2};
    node.upgrades.push_back(grip);
    // Cloning sorts the levels and drops the repeat, turning 3,2,2 into 2,3. The clone keeps the
    // source node's car, Mustang, over the Golf passed first.
    const UpgradeNode clone = LevelUpgradeResolve::CloneNode(eCar::carGolf, node);
    EXPECT_EQ(clone.car, eCar::carMustang);
    ASSERT_EQ(clone.upgrades.size(), 1u);
    EXPECT_EQ(clone.upgrades[0].equipped, L::Level2);
    EXPECT_EQ(clone.upgrades[0].level, (std::vector<L>{L::Level2, L::Level3}));

    WritePlain(LevelUpgradeResolve::Path(),
               "{\"nodes\":[{\"car\":10,\"upgrades\":[{\"index\":1,\"equipped\":1,\"level\":[2,1]}]},"
               "{\"car\":9,\"upgrades\":[]}]}");
    LevelUpgradeResolve::InitUpgrades();
    const LevelUpgrades before = *LevelUpgradeResolve::Data();

    const UpgradeNode best = LevelUpgradeResolve::NodeMaxLevelEquipped(eCar::carMustang);
    ASSERT_EQ(best.upgrades.size(), 1u);
    EXPECT_EQ(best.upgrades[0].equipped, L::Level2);
    // A car without upgrades gets all four kinds at BaseLevel, whereas Mustang above got back just
    // its one state.
    const UpgradeNode none = LevelUpgradeResolve::NodeMaxLevelEquipped(eCar::carCamaro);
    ASSERT_EQ(none.upgrades.size(), 4u);
    const K order[] = {K::UpgradeSpeed, K::UpgradeAcceleration, K::UpgradeGrip, K::UpgradeRace};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(none.upgrades[i].index, order[i]);
        EXPECT_EQ(none.upgrades[i].equipped, L::BaseLevel);
    }
    UpgradeNode edited = LevelUpgradeResolve::GetNodeUpgrade(eCar::carMustang);
    // Works on the caller's copy: level 3 goes to the end of 2,1 without sorting, and a kind with
    // no state yet becomes a second one.
    LevelUpgradeResolve::SetUpgrade(edited, K::UpgradeSpeed, L::Level3);
    LevelUpgradeResolve::SetUpgrade(edited, K::UpgradeRace, L::Level1);
    EXPECT_EQ(edited.upgrades[0].level, (std::vector<L>{L::Level2, L::Level1, L::Level3}));
    EXPECT_EQ(edited.upgrades[1].index, K::UpgradeRace);
    EXPECT_EQ(*LevelUpgradeResolve::Data(), before) << "queries and SetUpgrade change nothing stored";
    EXPECT_EQ(LevelUpgradeResolve::GetNodeUpgrade(eCar::carGoKart).upgrades.size(), 0u);
    EXPECT_EQ(LevelUpgradeResolve::Data()->nodes.size(), 2u);
}

TEST_F(LevelUpgradeResolveTest, ASaveAfterTheFileVanishedKeepsEveryPurchase) {
    _store.boughtIds = {"carGolfUP1"};
    ICoinStore::SetCurrent(&_store);
    PlayerPrefs::SetInt("CUcarGolf", 2);
    LevelUpgradeResolve::InitUpgrades();
    LevelUpgradeResolve::SaveLevelEquipped(eCar::carCamaro, K::UpgradeSpeed, L::Level2);

    std::filesystem::remove(LevelUpgradeResolve::Path());
    // Camaro's speed upgrade now exists in memory alone. The save must write the whole tree from
    // there; rebuilding from the store would lose it.
    LevelUpgradeResolve::SaveLevelEquipped(eCar::carCamaro, K::UpgradeGrip, L::Level1);

    const auto reread = LevelUpgradeResolve::FromJson(Plain(LevelUpgradeResolve::Path()));
    ASSERT_TRUE(reread);
    EXPECT_EQ(*reread, *LevelUpgradeResolve::Data());
    EXPECT_EQ(LevelUpgradeResolve::GetLevelEquipped(eCar::carCamaro, K::UpgradeSpeed), L::Level2);
    EXPECT_EQ(LevelUpgradeResolve::GetLevelEquipped(eCar::carGolf, K::UpgradeAcceleration), L::Level3);
}

TEST_F(LevelUpgradeResolveTest, APurchaseBeforeLoadingMergesWithTheFile) {
    WritePlain(LevelUpgradeResolve::Path(),
               "{\"nodes\":[{\"car\":10,\"upgrades\":[{\"index\":1,\"equipped\":3,\"level\":[3]}]}]}");
    // InitUpgrades has not run, so the save itself has to load the file first; otherwise Mustang's
    // speed upgrade would be overwritten.
    LevelUpgradeResolve::SaveLevelEquipped(eCar::carMustang, K::UpgradeGrip, L::Level1);
    EXPECT_EQ(LevelUpgradeResolve::GetLevelEquipped(eCar::carMustang, K::UpgradeSpeed), L::Level3);
    EXPECT_EQ(LevelUpgradeResolve::GetLevelEquipped(eCar::carMustang, K::UpgradeGrip), L::Level1);
}
