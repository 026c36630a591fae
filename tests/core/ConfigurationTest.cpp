/*
 * Checks the player settings that Configuration keeps in PlayerPrefs, with their defaults, their
 * keys and the rules applied when reading them. Configuration reaches the rest of the game through
 * the callbacks in Services, the template lookup and the current ICoinStore; a test fills in just
 * the ones it needs. These links and the store are static, so the fixture resets them around each
 * test. Tests with a clock return a local variable from the callback and move time by changing it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Configuration.h"
#include "core/DateTimeText.h"
#include "core/ICoinStore.h"
#include "engine/storage/PlayerPrefs.h"

using namespace std::chrono;
using engine::PlayerPrefs;

namespace {

DateTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return DateTime{local_days{year{y} / month{mo} / day{d}}} + hours{h} + minutes{mi} + seconds{s};
}

// Each test starts from an empty in-memory store and no links to the rest of the game.
class ConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
        Configuration::Services() = {};
    }
    void TearDown() override {
        // The callbacks and the coin store often refer to locals of the test that has just ended,
        // so they are removed before another test can call them.
        Configuration::Services() = {};
        CarConfigurations::SetTemplateLookup({});
        ICoinStore::SetCurrent(nullptr);
        PlayerPrefs::DeleteAll();
    }
};

}  // namespace

TEST_F(ConfigurationTest, DefaultsOnAnEmptyStore) {
    // With no keys stored, each getter has to supply its own default.
    Configuration config;
    EXPECT_TRUE(config.getSound());
    EXPECT_TRUE(config.getMusic());
    EXPECT_TRUE(config.getVibrations());
    EXPECT_EQ(config.getControls(), eControls::Arrows);
    EXPECT_EQ(config.getControlSide(), eControlSide::Left);
    EXPECT_TRUE(config.isAutomatic());
    EXPECT_EQ(config.GetTutorialState(), eTutorialState::cashbuycar);
    EXPECT_EQ(config.getGPSLastSaveTime(), DateTimeMinValue());
    EXPECT_EQ(config.getTotalPlayedTime(), TimeSpan::zero());
    EXPECT_FALSE(config.GetControlSelectionShowed());
    EXPECT_FALSE(config.GetRated());
    EXPECT_EQ(config.getMissionsFinished(), 0);
    EXPECT_EQ(config.getGiftsForCar(eCar::carGolf), "");
    EXPECT_EQ(config.Car.getCar(), eCar::carGolf);
}

TEST_F(ConfigurationTest, SwitchesAreStoredAndSoundMusicCachedAtCreation) {
    std::vector<std::string> reported;
    Configuration::Services().userProperty = [&](const std::string& name, const std::string& value) {
        reported.push_back(name + "=" + value);
    };
    // The value has to be stored before the object is made, since sound and music are read once at
    // creation.
    PlayerPrefs::SetInt("Sound", 0);
    Configuration config;
    EXPECT_FALSE(config.getSound());
    // The change functions flip the switch, store it and return the new state.
    EXPECT_TRUE(config.changeSound());
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1);
    EXPECT_FALSE(config.changeMusic());
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 0);
    EXPECT_FALSE(config.changeVibrations());
    EXPECT_EQ(PlayerPrefs::GetInt("Vibration"), 0);
    // Changing the vibration is stored but not reported, so only two entries are expected.
    EXPECT_EQ(reported, (std::vector<std::string>{"Sound=activated", "Music=desactivated"}));
}

TEST_F(ConfigurationTest, ControlsStoreMaxAsZeroAndGearboxFollowsDragRace) {
    Configuration config;
    // Max is stored as 0, which reads back as the steering wheel. That differs from the arrows
    // given when nothing is stored.
    config.setControls(eControls::Max);
    EXPECT_EQ(config.getControls(), eControls::SteeringWheel);
    config.setControlSide(eControlSide::Max);
    EXPECT_EQ(config.getControlSide(), eControlSide::Left);

    bool dragRace = true;
    std::vector<std::string> gearbox;
    Configuration::Services().dragRaceInProgress = [&] { return dragRace; };
    Configuration::Services().controlTransmission = [&](const std::string& text) { gearbox.push_back(text); };
    EXPECT_FALSE(config.isAutomatic()) << "drag races are always manual";
    dragRace = false;
    EXPECT_TRUE(config.isAutomatic());
    config.setIsAutomatic(false);
    // The stored flag is reversed: 1 means manual. A missing key reads as 0 and so means
    // automatic.
    EXPECT_EQ(PlayerPrefs::GetInt("Automatic"), 1);
    EXPECT_FALSE(config.isAutomatic());
    // Only the explicit change is reported; the drag race forces manual without a call.
    EXPECT_EQ(gearbox, (std::vector<std::string>{"manual"}));
}

TEST_F(ConfigurationTest, ControlSelectionNeedsBothKeys) {
    Configuration config;
    // This key alone is not enough; SetControlSelectionShowed also stores the second one.
    PlayerPrefs::SetInt("controlsSelectionShowed", 1);
    EXPECT_FALSE(config.GetControlSelectionShowed());
    config.SetControlSelectionShowed();
    EXPECT_TRUE(config.GetControlSelectionShowed());
}

TEST_F(ConfigurationTest, CountersAndTutorialSteps) {
    Configuration config;
    config.SetTutorialRestartedMission();
    config.SetTutorialRestartedMission();
    EXPECT_EQ(config.GetTutorialRestartedMission(), 2);
    // The tutorial counts as finished even when false is passed.
    config.SetTutorialSkiped(false);
    EXPECT_EQ(config.GetTutorialState(), eTutorialState::tutorialFinished);
    config.SetDragRaceTutorialDone(true);
    EXPECT_TRUE(config.GetDragRaceTutorialDone());
    config.setSecretObjectCollected(7);
    // The object's number is part of the key, so collecting 7 leaves 8 untouched.
    EXPECT_EQ(PlayerPrefs::GetInt("SO7"), 1);
    EXPECT_TRUE(config.getSecretObjectCollected(7));
    EXPECT_FALSE(config.getSecretObjectCollected(8));
    config.setRandomMissionNumber(eMission::Race, 4);
    config.setRandomMissionNumber(eMission::Drift, 9);
    EXPECT_EQ(config.getRandomMissionNumber(eMission::Race), 4);
    EXPECT_EQ(config.getRandomMissionNumber(eMission::Drift), 0) << "modes without a slot are ignored";
}

TEST_F(ConfigurationTest, GiftListsAppendKindTwoDigitIndexAndHash) {
    Configuration config;
    config.setGiftsForCar(static_cast<eCar>(5), eAccesory::spoiler, 3);
    config.setGiftsForCar(static_cast<eCar>(5), eAccesory::spoiler, 3);
    config.setGiftsForCar(static_cast<eCar>(5), eAccesory::wheel, 12);
    // An entry is the accessory's number, the index in two digits and a hash: spoiler is 1, so
    // index 3 gives "103#", and wheel is 3, so index 12 gives "312#". New entries are appended and
    // repeats are kept. The car number in the key has two digits too, "R05".
    EXPECT_EQ(PlayerPrefs::GetString("R05"), "103#103#312#");
    EXPECT_EQ(config.getGiftsForCar(static_cast<eCar>(5)), "103#103#312#");
    EXPECT_EQ(config.getGiftsForCar(static_cast<eCar>(6)), "");
}

TEST_F(ConfigurationTest, RewardedVideoWindowAtItsEdges) {
    DateTime now = At(2026, 3, 5, 12, 0, 0);
    Configuration::Services().trustedNow = [&] { return now; };
    const struct {
        int minutesAgo;
        bool expired;
    } cases[] = {{239, false}, {240, false}, {241, true}};
    // The window lasts 240 minutes and its last minute still counts: at exactly 240 the 3 views
    // stay, and at 241 they are cleared.
    for (const auto& c : cases) {
        Configuration config;
        const DateTime start = now - minutes{c.minutesAgo};
        PlayerPrefs::SetString("lastTimeVideoRewardedActive", DateTimeText::ToUsGeneral(start));
        PlayerPrefs::SetInt("VideoRewardedShown", 3);
        EXPECT_EQ(config.VideoRewardedCount(), c.expired ? 0 : 3) << c.minutesAgo;
        EXPECT_EQ(PlayerPrefs::GetInt("VideoRewardedShown"), c.expired ? 0 : 3) << c.minutesAgo;
        // Reading the count of an expired window also starts a new one at the present time, so the
        // next reset is 240 minutes from now and not from the old start.
        const DateTime expectedStart = c.expired ? now : start;
        EXPECT_EQ(DateTimeText::FromUsGeneral(PlayerPrefs::GetString("lastTimeVideoRewardedActive")), expectedStart)
            << c.minutesAgo;
        EXPECT_EQ(config.getNexTimeActiveRewarded(), expectedStart + minutes{240}) << c.minutesAgo;
    }
}

TEST_F(ConfigurationTest, RewardedVideoWindowStartsOnFirstUseAndCountsViews) {
    const DateTime now = At(2026, 3, 5, 7, 8, 9);
    Configuration::Services().trustedNow = [&] { return now; };
    // The returned number is added as minutes: 30 puts the next reset half an hour after the
    // start.
    Configuration::Services().videoRewardedRotationHours = [] { return 30LL; };
    Configuration config;
    // The first read finds no start date and writes the current time as one.
    EXPECT_EQ(config.VideoRewardedCount(), 0);
    EXPECT_EQ(PlayerPrefs::GetString("lastTimeVideoRewardedActive"), "3/5/2026 7:08:09 AM");
    config.addViewVideoRewarded();
    config.addViewVideoRewarded();
    EXPECT_EQ(config.VideoRewardedCount(), 2);
    EXPECT_EQ(config.getNexTimeActiveRewarded(), now + minutes{30});
}

TEST_F(ConfigurationTest, UnreadableStoredDatesCountAsEmpty) {
    Configuration config;
    // The fourth text has the right length but names month 13 and day 99; the last ends in a
    // letter.
    for (const char* text : {"", "2026", "not a date", "20261399000000", "2026030507080x"}) {
        PlayerPrefs::SetString("LastGPSSave", text);
        EXPECT_EQ(config.getGPSLastSaveTime(), DateTimeMinValue()) << text;
    }
    // The rejected times include too many parts, an hour past 23, a minute past 59 and a bare
    // number.
    for (const char* text : {"soon", "1:2:3:4", "25:00:00", "00:61:00", "12"}) {
        PlayerPrefs::SetString("GPSPlayedTime", text);
        EXPECT_EQ(config.getTotalPlayedTime(), TimeSpan::zero()) << text;
    }
    config.setGPSLastSaveTime(At(2026, 3, 5, 7, 8, 9));
    EXPECT_EQ(PlayerPrefs::GetString("LastGPSSave"), "20260305070809");
    EXPECT_EQ(config.getGPSLastSaveTime(), At(2026, 3, 5, 7, 8, 9));
}

TEST_F(ConfigurationTest, PlayedTimeUsesTheMonotonicClockAndNeverGoesBack) {
    // The clock starts well above zero so that stepping back five hours below stays in positive
    // time.
    auto mono = steady_clock::time_point{} + hours{1000};
    Configuration::Services().monotonicNow = [&] { return mono; };
    Configuration config;

    // The stored form is days, a point, then hours, minutes and seconds: 1 day, 2 hours, 3 minutes
    // and 4 seconds.
    PlayerPrefs::SetString("GPSPlayedTime", "1.02:03:04");
    config.UpdateTotalPlayedTime();  // the play clock has not started: nothing is added
    EXPECT_EQ(config.getTotalPlayedTime(), days{1} + hours{2} + minutes{3} + seconds{4});

    // 90 minutes on top of 1.02:03:04 give 1.03:33:04, which is also written to the store.
    mono += minutes{90};
    config.UpdateTotalPlayedTime();
    EXPECT_EQ(config.getTotalPlayedTime(), days{1} + hours{3} + minutes{33} + seconds{4});
    EXPECT_EQ(PlayerPrefs::GetString("GPSPlayedTime"), "1.03:33:04");

    mono -= hours{5};  // a clock that steps back adds nothing
    config.UpdateTotalPlayedTime();
    EXPECT_EQ(config.getTotalPlayedTime(), days{1} + hours{3} + minutes{33} + seconds{4});

    // The 30 seconds are counted from the clock as it stands after the step back. If the old,
    // later reading were still the base, nothing would be added until the five hours had passed
    // again.
    config.setTotalPlayedTime(minutes{5});
    mono += seconds{30};
    config.UpdateTotalPlayedTime();
    EXPECT_EQ(config.getTotalPlayedTime(), minutes{5} + seconds{30});
}

namespace {

// A coin store held in plain fields, so that a test sets ownership, price and balance directly and
// reads the effect from silver and reset.
class FakeStore : public ICoinStore {
public:
    bool owned = false;
    std::optional<float> price = 25000.9f;
    float silver = 1000;
    bool reset = false;
    bool IsCarOwned(eCar) const override { return owned; }
    std::optional<float> RemoteCarPrice(eCar) const override { return price; }
    float SilverBalance() const override { return silver; }
    void AddSilverWithoutSaving(float amount) override { silver += amount; }
    void Reset() override { reset = true; }
    bool IsStoredProductBought(const std::string&) const override { return false; }
    std::vector<UpgradeLevelProduct> UpgradeLevels() const override { return {}; }
};

}  // namespace

// The starter car is carGolf. With 1000 silver and a price of 25000.9, the whole price is added
// and not just the missing part: 1000 + 25000 = 26000.
TEST_F(ConfigurationTest, InitialCoinsTopUpTheStarterCarPrice) {
    const struct {
        bool registry;
        bool owned;
        float silver;
        std::optional<float> price;
        float expected;
    } cases[] = {
        {true, false, 1000, 25000.9f, 26000},   // below the price: the price is added, cut to a whole number
        {true, false, 30000, 25000.9f, 30000},  // enough already
        {true, true, 1000, 25000.9f, 1000},     // starter car owned
        {false, false, 1000, 25000.9f, 1000},   // no registry or template
        {true, false, 1000, std::nullopt, 1000},  // no price: 0
    };
    Configuration config;
    for (const auto& c : cases) {
        FakeStore store;
        store.owned = c.owned;
        store.silver = c.silver;
        store.price = c.price;
        // The store lives for one pass only, so each pass registers its own before calling.
        ICoinStore::SetCurrent(&store);
        CarConfigurations::SetTemplateLookup([&](eCar car) { return c.registry && car == eCar::carGolf; });
        config.CheckInitialCoins();
        EXPECT_EQ(store.silver, c.expected) << c.silver << " owned " << c.owned;
    }
    // The last store of the loop is already destroyed, so the link must be cleared before the next
    // call.
    ICoinStore::SetCurrent(nullptr);
    config.CheckInitialCoins();  // no store in the scene: nothing happens
}

TEST_F(ConfigurationTest, ResetGameWipesSettingsAndStore) {
    FakeStore store;
    ICoinStore::SetCurrent(&store);
    PlayerPrefs::SetInt("MissionsFinished", 4);
    Configuration config;
    // One call has to clear both the stored keys and the coin store, which keeps its own state.
    config.resetGame();
    EXPECT_FALSE(PlayerPrefs::HasKey("MissionsFinished"));
    EXPECT_TRUE(store.reset);
}

TEST_F(ConfigurationTest, LegacyMissionKeys) {
    Configuration config;
    config.setMissionState(eMission::DragRace, 4, 2);
    config.setMissionTime(eMission::Park, 0, 41.5f);
    // The key is M, the mode's number, N, the mission's index and a letter: DragRace is 11, so the
    // state of mission 4 is "M11N4S". The prize key ends in P.
    EXPECT_EQ(PlayerPrefs::GetInt("M11N4S"), 2);
    EXPECT_EQ(config.getMissionState(eMission::DragRace, 4), 2);
    EXPECT_FLOAT_EQ(config.getMissionTime(eMission::Park, 0), 41.5f);
    // A prize that was never stored reads as 0, even though a time exists for the same mission.
    EXPECT_EQ(config.getMissionPrize(eMission::Park, 0), 0);
    EXPECT_EQ(Configuration::generatePrizeKey(eMission::Park, 12), "M1N12P");
}
