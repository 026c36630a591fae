/*
 * Exercises saving to and restoring from the cloud between two simulated devices, including
 * damaged saves, late answers and competing versions. The fixture's Device call switches the
 * process to another data folder and rebuilds the store and the services, while the saved-games
 * folder stays shared, so what one device saves the next can load. Tests sign in first, then use
 * SaveNow, OpenNow or LoadNow, which step frames until the callback answers. Plant writes a
 * version straight into the shared folder, with bytes put together by Blob and Settings. Settings,
 * mission data and configuration are process-wide, so Device and TearDown have to reset them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/BinaryCodec.h"
#include "core/Configuration.h"
#include "core/Crypto.h"
#include "core/DateTimeText.h"
#include "core/MissionsData.h"
#include "core/cloud/DataCloudPlatformHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/MyStore.h"
#include "platform/Cloud.h"
#include "platform/ConnectionCheck.h"
#include "platform/SocialPlatformHandler.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"

using engine::PlayerPrefs;
using Outcome = LocalSavedGames::Outcome;

namespace {

const std::vector<MissionCatalogueEntry> kCatalogue = {{eMission::Arrive, 3}, {eMission::Park, 2}, {eMission::DragRace, 1}};

// Paint 3 of the Mustang exists here because the first test selects it and expects it back on the
// second device.
std::vector<StoreCarData> Cars() {
    StoreCarData golf;
    golf.carType = eCar::carGolf;
    golf.paints = {{0, {StorePrice(eCurrency::coin1, 0)}}, {1, {StorePrice(eCurrency::coin1, 500)}}};
    StoreCarData mustang;
    mustang.carType = eCar::carMustang;
    mustang.paints = {{3, {StorePrice(eCurrency::coin1, 700)}}};
    return {golf, mustang};
}

// Dereferences the parse result unchecked, so it may only be given valid compact text.
DateTime At(const char* compact) { return *DateTimeText::FromCompact(compact); }

/// One process standing in for two devices over one saved-games store: the game-services object
/// (the handler, the cloud adapter and the cloud-save handler) and a coin store, as the scenes carry
/// them, over the data folder of the device in use.
class CloudSave : public testsupport::GameWorldFixture {
protected:
    // The car source and the template lookup come before Device, which already builds a store. The
    // fixed time and model make the saved date one that tests can compare exactly.
    void SetUp() override {
        MyStore::SetCarSource(Cars);
        CarConfigurations::SetTemplateLookup([](eCar) { return true; });
        DataCloudPlatformHandler::Services().localNow = [] { return At("20260304050607"); };
        DataCloudPlatformHandler::Services().deviceModel = [] { return "Phone X"; };
        Device("A");
    }
    void TearDown() override {
        // One test stops the game's time; putting the scale back here keeps that from reaching
        // later tests.
        engine::Time::SetTimeScale(1.0f);
        DataCloudPlatformHandler::Services() = {};
        CarConfigurations::SetTemplateLookup({});
        MyStore::SetCarSource(nullptr);
        MissionsData::Unload();
        PlayerPrefs::Close();
    }

    /// Makes `name` the device in use: its own data folder, store and services, signed out.
    void Device(const std::string& name, Outcome outcome = Outcome::Succeed, double delay = 0.2) {
        // The old objects go while their own device's settings are still open; only then are the
        // settings closed and the folder changed.
        if (social) engine::Object::DestroyImmediate(social->gameObject());
        if (store) engine::Object::DestroyImmediate(store->gameObject());
        PlayerPrefs::Close();
        const auto folder = devices.Path() / name;
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetPath(folder);
        PlayerPrefs::Open(folder);
        // The mission data is process-wide. Without the unload the new device would go on with the
        // missions of the one before.
        MissionsData::Unload();
        MissionsData::InitMissionsDataStorage(kCatalogue);

        LocalGameServices::Settings settings;
        settings.signInDelaySeconds = 0.1;
        // The data folder above is private to the device, but this one is the same for all of them
        // and plays the part of the cloud.
        settings.savedGames.folder = shared.Path();
        settings.savedGames.device = name;
        settings.savedGames.outcome = outcome;
        settings.savedGames.delaySeconds = delay;
        services = std::make_shared<LocalGameServices>(settings);
        auto* object = engine::GameObject::Create("SocialPlatformHandler");
        social = object->AddComponent<SocialPlatformHandler>(services, std::make_shared<ConnectionCheck>("", [] { return true; }));
        cloudSave = object->AddComponent<DataCloudPlatformHandler>();
        object->AddComponent<Cloud>();

        auto* shop = engine::GameObject::Create("Store");
        shop->AddComponent<KvLib::Store::StoragePrefs>();
        shop->AddComponent<KvLib::Store::StoreInventorySerializer>();
        store = shop->AddComponent<MyStore>();
        store->_carPrices = {CarPrice(eCar::carGolf, eCurrency::coin1, 0), CarPrice(eCar::carMustang, eCurrency::coin1, 9000)};
        // Gives the new components a frame to start before the test uses them.
        Step();
    }

    void SignIn() {
        social->Login();
        // 30 frames are half a second, well past the 0.1 s sign-in delay. The assertion below
        // leaves only this helper when it fails; the calling test goes on.
        Step(30);
        ASSERT_TRUE(social->Logued());
    }

    /// Steps until `done` or `seconds` of frames have passed.
    template <class F> void StepUntil(F done, double seconds) {
        // Turns seconds into frames at 60 a second and asks before each step, so an answer that is
        // already there costs no frame.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
    }

    bool SaveNow() {
        std::optional<bool> answer;
        cloudSave->Save([&](bool ok) { answer = ok; });
        // The limit of 20 s is longer than the handler's 15 s time-out, so a time-out still
        // arrives as an answer. No answer at all also comes back as false.
        StepUntil([&] { return answer.has_value(); }, 20);
        return answer.value_or(false);
    }
    std::optional<bool> OpenNow(TimeSpan* played = nullptr) {
        // Hands the optional back as it is, so a test can tell "nothing found" (false) from "never
        // answered" (empty). The played time is written only when the callback runs.
        std::optional<bool> answer;
        cloudSave->OpenSavedGame([&](bool found, TimeSpan time, const std::string&) {
            answer = found;
            if (played) *played = time;
        });
        StepUntil([&] { return answer.has_value(); }, 20);
        return answer;
    }
    bool LoadNow() {
        std::optional<bool> answer;
        cloudSave->LoadSavedGame([&](bool ok) { answer = ok; });
        StepUntil([&] { return answer.has_value(); }, 20);
        return answer.value_or(false);
    }

    float Silver() { return store->FindCurrency(eCurrency::coin1)->stock(); }

    /// A version of the slot from another device, with the given bytes and played time.
    void Plant(const std::string& bytes, std::int64_t playedMs = 99'000'000, const std::string& description = "20270101000000|Other") {
        // The file is one line of JSON followed by the raw bytes. The name is fixed, so each call
        // replaces the version planted before. The default of 99,000,000 ms is 27.5 hours, more
        // than any test plays, so the planted version wins over a device's own save.
        nlohmann::json head = {{"playedTimeMs", playedMs}, {"description", description}, {"size", bytes.size()}, {"sequence", 1}};
        std::ofstream(shared.Path() / "FilenameSaved.planted.save", std::ios::binary) << head.dump() << "\n" << bytes;
    }

    /// What a restore must leave alone when it refuses a blob.
    struct Snapshot {
        std::string missions;
        float silver;
        int car;
        int consent;
        std::string lastSave;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        // The fallbacks -1 and "-" keep a missing key apart from a stored 0 or an empty text, so a
        // refused blob that creates a key is noticed too.
        const auto bytes = engine::DataFolder::Read(MissionsData::Path());
        return {bytes.value_or(""), Silver(), PlayerPrefs::GetInt("Car", -1), PlayerPrefs::GetInt("Consent_value", -1),
                PlayerPrefs::GetString("LastGPSSave", "-")};
    }

    // Declared before the services, so the folders are removed only after the fixture has let go
    // of them.
    testsupport::TempDir devices;
    testsupport::TempDir shared;
    std::shared_ptr<LocalGameServices> services;
    // These three belong to their game objects. Device destroys those objects and sets the
    // pointers anew, so a copy taken before a switch must not be used after it.
    SocialPlatformHandler* social = nullptr;
    DataCloudPlatformHandler* cloudSave = nullptr;
    MyStore* store = nullptr;
};

// A blob from its parts, with lengths that may lie.
std::string Blob(const std::string& date, const std::string& inventory, const std::string& settings,
                 std::optional<int> inventoryLength = {}, std::optional<int> settingsLength = {}) {
    // The layout is the date, the inventory's length and bytes, then the settings' length and
    // bytes. A given length replaces only the number written; the bytes still follow whole, so the
    // reader meets a length that does not fit them.
    BinaryWriter writer;
    writer.WriteString(date);
    writer.WriteInt32(inventoryLength.value_or(static_cast<int>(inventory.size())));
    writer.WriteBytes(inventory);
    writer.WriteInt32(settingsLength.value_or(static_cast<int>(settings.size())));
    writer.WriteBytes(settings);
    return writer.Bytes();
}

// Writes the number of pairs, then each key and value. The first letter of a value gives its type:
// "i2" is the whole number 2 and "f45" the fraction-capable 45.
std::string Settings(const std::vector<std::pair<std::string, std::string>>& pairs) {
    BinaryWriter writer;
    writer.WriteInt32(static_cast<int>(pairs.size()));
    for (const auto& [key, value] : pairs) {
        writer.WriteString(key);
        writer.WriteString(value);
    }
    return writer.Bytes();
}

}  // namespace

TEST_F(CloudSave, TheSecondDeviceRestoresTheFirstOnesProgress) {
    SignIn();
    store->GiveCoins(4321, eCurrency::coin1);
    store->GiveCar(eCar::carMustang);
    MissionsData::UpdateMission(eMission::Arrive, 0, eMissionState::completed, ePrize::gold, 31.5f);
    MissionsData::UpdateMission(eMission::Arrive, 1, eMissionState::available, ePrize::unranked, 0.0f);
    Configuration::Instance().Car.setCar(eCar::carMustang);
    Configuration::Instance().Car.setPaint(eCar::carMustang, 3);
    Configuration::Instance().setTotalPlayedTime(std::chrono::hours(2));
    ASSERT_TRUE(SaveNow());
    // The save date comes from the fixed localNow and is recorded on the saving device as well.
    EXPECT_EQ(Configuration::Instance().getGPSLastSaveTime(), At("20260304050607"));

    // B has an empty folder of its own, so any progress found below must have come through the
    // shared one.
    Device("B");
    // This device's own values, which the restore keeps or resets.
    PlayerPrefs::SetInt("Consent_value", 2);
    PlayerPrefs::SetInt("fixedDateUnity", 1);
    PlayerPrefs::SetInt("session_counter", 5);
    PlayerPrefs::SetString("DailyGiftList", "R05#");
    PlayerPrefs::SetInt("tutorialRestartedMission", 3);
    Configuration& config = Configuration::Instance();
    config.setMissionsFinished(7);
    config.setIsAutomatic(false);
    config.Car.setCamera(2);
    config.changeVibrations();
    config.setMusic(false);
    store->GiveCoins(999, eCurrency::coin1);  // this device's own coins go: the store is replaced
    SignIn();
    TimeSpan played{};
    EXPECT_EQ(OpenNow(&played), true);
    // A lower bound, because played time may go on counting while the frames of the save run.
    EXPECT_GE(played, std::chrono::hours(2));
    ASSERT_TRUE(LoadNow());

    EXPECT_FLOAT_EQ(Silver(), 4321);
    EXPECT_TRUE(store->IsCarOwned(eCar::carMustang));
    EXPECT_EQ(*MissionsData::GetStateMission(eMission::Arrive, 0), (MissionState{0, eMissionState::completed, ePrize::gold, 31.5f}));
    EXPECT_EQ(config.Car.getCar(), eCar::carMustang);
    EXPECT_EQ(config.Car.getPaint(eCar::carMustang), 3);
    EXPECT_GE(config.getTotalPlayedTime(), std::chrono::hours(2));
    EXPECT_EQ(config.getGPSLastSaveTime(), At("20260304050607"));
    EXPECT_TRUE(config.getGPSSavedGameLoaded());
    // Kept.
    EXPECT_EQ(PlayerPrefs::GetInt("Consent_value"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("fixedDateUnity"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("session_counter"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("DailyGiftList"), "R05#");
    EXPECT_EQ(config.getMissionsFinished(), 7);
    EXPECT_FALSE(config.getMusic());
    EXPECT_EQ(config.GetTutorialRestartedMission(), 1);
    // Back to their defaults.
    EXPECT_TRUE(config.isAutomatic());
    EXPECT_TRUE(config.getVibrations());
    EXPECT_EQ(config.Car.getCamera(), 0);
}

TEST_F(CloudSave, HostileOrDamagedBlobsChangeNothing) {
    SignIn();
    store->GiveCoins(100, eCurrency::coin1);
    MissionsData::UpdateMission(eMission::Arrive, 0, eMissionState::completed, ePrize::silver, 40.0f);
    // The values differ from what the good blob carries: it holds car 0 and a better medal for
    // mission 0. A blob applied only in part would therefore show in the snapshot.
    PlayerPrefs::SetInt("Car", 1);
    PlayerPrefs::SetInt("Consent_value", 3);
    const std::string inventory = store->getByteSave();
    // In the keys, M3 stands for Arrive and N0 for its mission 0. S is the state, where 2 reads
    // back as completed, and P the prize, where 3 reads back as gold.
    const std::string settings = Settings({{"M3N0S", "i2"}, {"M3N0P", "i3"}, {"Car", "i0"}});
    const std::string good = Blob("20260101101010", inventory, settings);
    const Snapshot before = Take();

    struct Case {
        std::string name;
        std::string blob;
    };
    // Each entry spoils one thing and leaves the rest valid, so a refusal can be put down to that
    // one part. Several have an intact date and inventory and fail only in the settings, which
    // shows that nothing may be applied before the whole blob has been read.
    std::vector<Case> cases = {
        {"nothing", ""},
        {"non-digit date", Blob("2026010110101x", inventory, settings)},
        {"impossible date", Blob("20261301101010", inventory, settings)},
        {"short date", Blob("2026", inventory, settings)},
        {"negative inventory length", Blob("20260101101010", inventory, settings, -4)},
        {"huge inventory length", Blob("20260101101010", inventory, settings, 0x7FFFFFFF)},
        {"negative settings length", Blob("20260101101010", inventory, settings, {}, -1)},
        {"settings length past the end", Blob("20260101101010", inventory, settings, {}, static_cast<int>(settings.size()) + 1)},
        {"bytes left over", good + "!"},
        {"unknown type letter", Blob("20260101101010", inventory, Settings({{"M3N0S", "i2"}, {"Car", "q0"}}))},
        {"empty value", Blob("20260101101010", inventory, Settings({{"M3N0S", "i2"}, {"Car", ""}}))},
        {"bad number", Blob("20260101101010", inventory, Settings({{"Car", "i0x"}}))},
        {"settings cut short", Blob("20260101101010", inventory, settings.substr(0, settings.size() - 3))},
        {"bad inventory bytes", Blob("20260101101010", std::string("\x05\x00\x00\x00", 4), settings)},
        {"inventory cut short", Blob("20260101101010", inventory.substr(0, inventory.size() / 2), settings)},
    };
    // Cuts at 0, 7, 14 and so on, each shorter than the whole blob, so the end falls in the date,
    // the lengths, the inventory and the settings in turn.
    for (size_t cut = 0; cut < good.size(); cut += 7) cases.push_back({"cut at " + std::to_string(cut), good.substr(0, cut)});
    for (const auto& c : cases) {
        // Replaces the planted file, so the load reads this case's blob and not the one before.
        Plant(c.blob);
        EXPECT_FALSE(LoadNow()) << c.name;
        EXPECT_EQ(Take(), before) << c.name;
    }
    // The same store with a whole blob restores (the table above failed for its damage alone).
    Plant(good);
    EXPECT_TRUE(LoadNow());
    // The stored silver gives way to the blob's gold, while the consent value stays this device's
    // own.
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Arrive, 0)->Prize, ePrize::gold);
    EXPECT_EQ(PlayerPrefs::GetInt("Consent_value"), 3);
}

TEST_F(CloudSave, StaleOrForeignContentMergesWithoutLoss) {
    SignIn();
    store->GiveCoins(50, eCurrency::coin1);
    MissionsData::UpdateMission(eMission::Arrive, 0, eMissionState::completed, ePrize::gold, 20.0f);
    MissionsData::UpdateMission(eMission::Arrive, 1, eMissionState::completed, ePrize::bronze, 60.0f);
    // Taken with the 50 coins in stock, so restoring it gives 50 again. A different balance later
    // could only come from the "coin1" key in the settings.
    const std::string inventory = store->getByteSave();
    // An older save: mission 0 not yet won, mission 1 with a better time and medal, and keys that
    // do not travel.
    Plant(Blob("20250101000000", inventory,
               Settings({{"M3N0S", "i1"}, {"M3N0P", "i1"}, {"M3N1S", "i2"}, {"M3N1T", "f45"}, {"M3N1P", "i2"},
                         {"M9N99999999999S", "i2"}, {"coin1", "i999999"}, {"M3N2S", "i1"}})));
    ASSERT_TRUE(LoadNow());
    // A mission merges field by field towards the better result: the incoming state 1 does not
    // undo completed, and the lower prize does not replace gold.
    EXPECT_EQ(*MissionsData::GetStateMission(eMission::Arrive, 0), (MissionState{0, eMissionState::completed, ePrize::gold, 20.0f}));
    // The shorter time of 45 beats 60, and silver beats bronze.
    EXPECT_EQ(*MissionsData::GetStateMission(eMission::Arrive, 1), (MissionState{1, eMissionState::completed, ePrize::silver, 45.0f}));
    // This device had nothing for mission 2, so the incoming state 1, available, is taken as it
    // is.
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Arrive, 2)->State, eMissionState::available);
    EXPECT_FLOAT_EQ(Silver(), 50);
    EXPECT_FALSE(PlayerPrefs::HasKey("coin1"));
}

TEST_F(CloudSave, AnswersOnceEachAndOneOperationAtATime) {
    // Not signed in: save and load wait out the 15 seconds; the open still asks the platform.
    {
        // The answers are collected in a list and not in a single flag, so that a second call of
        // the callback would show.
        std::vector<bool> saves;
        cloudSave->Save([&](bool ok) { saves.push_back(ok); });
        // 14 s pass without an answer and 16 s bring it, which brackets the 15 s time-out.
        Step(14 * 60);
        EXPECT_TRUE(saves.empty());
        Step(2 * 60);
        EXPECT_EQ(saves, std::vector<bool>{false});
        std::vector<bool> opens;
        cloudSave->OpenSavedGame([&](bool found, TimeSpan, const std::string&) { opens.push_back(found); });
        // One second is far below the time-out, so an answer by now has to come from the platform.
        Step(60);
        EXPECT_EQ(opens, std::vector<bool>{false}) << "answered by the platform, not the time-out";
    }
    // A late answer reaches nobody: the time-out has answered already.
    Device("A", Outcome::Succeed, 20.0);
    SignIn();
    {
        std::vector<bool> saves;
        cloudSave->Save([&](bool ok) { saves.push_back(ok); });
        // 25 s cover both the time-out at 15 s and the service's own answer at 20 s; the list
        // still holds just the first.
        Step(25 * 60);
        EXPECT_EQ(saves, std::vector<bool>{false});
    }
    // Overlapping operations: the second answers false at once, the first goes on.
    Device("A", Outcome::Succeed, 0.5);
    SignIn();
    {
        std::vector<bool> saves;
        std::vector<bool> loads;
        cloudSave->Save([&](bool ok) { saves.push_back(ok); });
        // Started while the save still waits out its half second, so it is turned away inside the
        // call, before any frame runs.
        cloudSave->LoadSavedGame([&](bool ok) { loads.push_back(ok); });
        EXPECT_EQ(loads, std::vector<bool>{false});
        Step(2 * 60);
        EXPECT_EQ(saves, std::vector<bool>{true});
        // Checked again after the save has ended, to show that the refused load was neither queued
        // nor answered twice.
        EXPECT_EQ(loads, std::vector<bool>{false});
    }
    // The time-out counts real time even when the game's time stands still.
    Device("A", Outcome::Never);
    SignIn();
    // Stopped only after signing in, so that the sign-in delay has already passed and the time-out
    // is what gets tested.
    engine::Time::SetTimeScale(0.0f);
    {
        std::vector<bool> loads;
        cloudSave->LoadSavedGame([&](bool ok) { loads.push_back(ok); });
        // 16 s of frames pass the 15 s limit. A time-out counted in scaled time would never fire
        // here, since this platform does not answer.
        Step(16 * 60);
        EXPECT_EQ(loads, std::vector<bool>{false});
    }
    engine::Time::SetTimeScale(1.0f);
    // A failing platform answers false without waiting for the time-out.
    Device("A", Outcome::Fail);
    SignIn();
    std::vector<bool> saves;
    cloudSave->Save([&](bool ok) { saves.push_back(ok); });
    // One second is enough for the 0.2 s service delay but not for the time-out.
    Step(60);
    EXPECT_EQ(saves, std::vector<bool>{false});
}

TEST_F(CloudSave, TheLongestPlayedTimeWinsAndALoadTakesItsOwnSlot) {
    SignIn();
    store->GiveCoins(111, eCurrency::coin1);
    Configuration::Instance().setTotalPlayedTime(std::chrono::hours(5));
    ASSERT_TRUE(SaveNow());
    Device("B");
    SignIn();
    store->GiveCoins(222, eCurrency::coin1);
    // Both saves carry the same fixed date, so the date cannot decide between them; B's one hour
    // loses to A's five although B saved last.
    Configuration::Instance().setTotalPlayedTime(std::chrono::hours(1));
    ASSERT_TRUE(SaveNow());

    // No open first: the load still takes the played time and date of the slot it opened.
    Configuration::Instance().setTotalPlayedTime(std::chrono::minutes(1));
    ASSERT_TRUE(LoadNow());
    EXPECT_FLOAT_EQ(Silver(), 111) << "A played longer";
    // The local time was put down to one minute, so five hours can only come from the loaded slot.
    EXPECT_GE(Configuration::Instance().getTotalPlayedTime(), std::chrono::hours(5));
    EXPECT_EQ(Configuration::Instance().getGPSLastSaveTime(), At("20260304050607"));
}

TEST_F(CloudSave, OpenReportsOnlyASaveWithADate) {
    SignIn();
    struct Case {
        const char* name;
        const char* description;
        bool found;
    };
    // Only the part before the bar counts, and it may have 14 digits or 12, without seconds.
    const Case cases[] = {
        {"date and model", "20260304050607|Phone X", true},
        {"twelve digits", "202603040506|Phone X", true},
        {"no date", "|Phone X", false},
        {"not a date", "yesterday|Phone X", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        // The blob itself holds a valid date in every case, so the outcome depends on the
        // description alone.
        Plant(Blob("20260101101010", "", Settings({})), 99'000'000, c.description);
        EXPECT_EQ(OpenNow(), c.found) << c.name;
    }
    std::filesystem::remove(shared.Path() / "FilenameSaved.planted.save");
    // Compared with false and not merely checked for emptiness: with no save at all the callback
    // must still be answered.
    EXPECT_EQ(OpenNow(), false) << "nothing saved yet";
    cloudSave->ShowSavedGames();
    ASSERT_EQ(services->SavedGames().SelectionRequests().size(), 1u);
    EXPECT_EQ(services->SavedGames().SelectionRequests()[0].title, "Select saved game");
    EXPECT_EQ(services->SavedGames().SelectionRequests()[0].maxDisplayed, 5);
}
