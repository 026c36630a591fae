/*
 * Checks the byte save that carries settings and mission results between devices, from the raw
 * string table up to the merge into local progress. ConfigurationSerializer is tested alone first:
 * its bytes, its handling of damaged input and its number texts. The CloudSettings tests then go
 * through Configuration, where getByteSave collects pairs from MissionsData and PlayerPrefs and
 * setByteSave puts them back. Each value is a text whose first letter gives its type, as in "i12"
 * or "f41.5". Mission data lives both in memory and in a file, so several tests unload and
 * initialise it again to see what was really written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/BinaryCodec.h"
#include "core/Configuration.h"
#include "core/ConfigurationSerializer.h"
#include "core/MissionsData.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/core/StateFixture.h"
#include "tests/support/LogCapture.h"

using engine::PlayerPrefs;

namespace {

// The loop variable is unsigned so that a byte such as 0xC8 gives the digit indexes 12 and 8; a
// signed char could give a negative index.
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Settings bytes of the given pairs, written by hand (not by the class under test).
std::string Bytes(const std::vector<std::pair<std::string, std::string>>& pairs, std::optional<int> count = {}) {
    BinaryWriter writer;
    // A given count replaces the true one, which lets a test write a header that disagrees with
    // the pairs after it, such as 2 in front of a single pair.
    writer.WriteInt32(count.value_or(static_cast<int>(pairs.size())));
    for (const auto& [key, value] : pairs) {
        writer.WriteString(key);
        writer.WriteString(value);
    }
    return writer.Bytes();
}

// A failed read is reported but does not stop the caller, which then goes on with an empty list,
// since a failing read clears the table.
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& bytes) {
    ConfigurationSerializer table;
    EXPECT_TRUE(table.DeserializeFromByteArray(bytes));
    return table.configurationkeys();
}

// Each entry is a mode and its number of missions. Arrive has 4, so its valid indexes are 0 to 3.
// DragRace is here although its results never show up in the expected saves below.
const std::vector<MissionCatalogueEntry> kCatalogue = {{eMission::Park, 3}, {eMission::Arrive, 4}, {eMission::DragRace, 1}};

class CloudSettings : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        // Accepting every car makes getCar return the stored one; a car without a template would
        // read as carGolf and hide what was loaded.
        CarConfigurations::SetTemplateLookup([](eCar) { return true; });
        MissionsData::InitMissionsDataStorage(kCatalogue);
    }
    void TearDown() override {
        CarConfigurations::SetTemplateLookup({});
        StateFixture::TearDown();
    }
    Configuration config;
};

}  // namespace

TEST(ConfigurationSerializer, BytesOfTheTable) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> pairs;
        std::string hex;
    };
    const std::string longKey(200, 'k');
    // The count is a four-byte little-endian integer, and each string follows its own length: 03
    // then "Car", 03 then "i12".
    const std::vector<Case> cases = {
        {"empty table", {}, "00 00 00 00"},
        {"Car i12", {{"Car", "i12"}}, "01 00 00 00 03 43 61 72 03 69 31 32"},
    };
    for (const auto& c : cases) {
        ConfigurationSerializer table;
        for (const auto& [key, value] : c.pairs) table.SetConfigurationKey(key, value);
        EXPECT_EQ(Hex(table.SerializeToByteArray()), c.hex) << c.name;
    }
    // A string of 200 bytes has the two-byte prefix C8 01, and reads back whole.
    ConfigurationSerializer table;
    table.SetConfigurationKey(longKey, "i1");
    const std::string bytes = table.SerializeToByteArray();
    // Offset 4 skips the count. The length is stored seven bits at a time, low bits first: 200 is
    // 1 * 128 + 72, and 72 is 0x48, which becomes C8 with the bit that says another byte follows;
    // then comes 01.
    EXPECT_EQ(Hex(bytes.substr(4, 2)), "C8 01");
    EXPECT_EQ(Pairs(bytes), table.configurationkeys());
}

TEST(ConfigurationSerializer, RepeatedKeyKeepsItsFirstPlaceAndLastValue) {
    // The second "a" overwrites the value in place instead of adding a third pair, so the order is
    // still a, b.
    const auto read = Pairs(Bytes({{"a", "i1"}, {"b", "i2"}, {"a", "i3"}}));
    const std::vector<std::pair<std::string, std::string>> expected = {{"a", "i3"}, {"b", "i2"}};
    EXPECT_EQ(read, expected);
}

TEST(ConfigurationSerializer, DamagedBytesLeaveTheTableEmpty) {
    const std::string good = Bytes({{"Car", "i12"}, {"CP3", "i2"}});
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The last two literals contain zero bytes, so their lengths are passed explicitly; without
    // them the string would end after the first byte. "Car" is a separate literal because its C
    // would otherwise be read as another hex digit of \x7F. That prefix announces 127 bytes where
    // 3 remain.
    std::vector<Case> cases = {
        {"negative count", Bytes({{"Car", "i12"}}, -5)},
        {"count past the bytes", Bytes({{"Car", "i12"}}, 2)},
        {"huge count", Bytes({{"Car", "i12"}}, 0x7FFFFFFF)},
        {"bytes left over", good + "x"},
        {"length prefix past the end", std::string("\x01\x00\x00\x00\x7F" "Car", 8)},
        {"over-long prefix", std::string("\x01\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\x01", 10)},
    };
    // Tries each proper prefix of a good table, from no bytes at all to one byte short of the end.
    for (size_t cut = 0; cut < good.size(); ++cut) cases.push_back({"cut short", good.substr(0, cut)});
    for (const auto& c : cases) {
        ConfigurationSerializer table;
        // The table starts with a key so that the check below proves a failed read also clears
        // what was there before, and does not merely add nothing.
        table.SetConfigurationKey("kept?", "i1");
        EXPECT_FALSE(table.DeserializeFromByteArray(c.bytes)) << c.name << " " << Hex(c.bytes);
        EXPECT_TRUE(table.configurationkeys().empty()) << c.name;
    }
    ConfigurationSerializer slice;
    // The arguments are offset and length. From offset 3 the full length runs three bytes past the
    // end and is refused; in the next call the two extra bytes in front make offset 2 fit exactly.
    EXPECT_FALSE(slice.DeserializeFromByteArray(good, 3, good.size()));
    EXPECT_TRUE(slice.DeserializeFromByteArray("xx" + good, 2, good.size()));
}

TEST(ConfigurationSerializer, FloatTextsOfTheGeneralForm) {
    // At most seven significant digits are kept, and the exponent form starts at 1E+07 and below
    // 0.0001: 1234568 stays plain, while 12345678 becomes 1.234568E+07. The float nearest to
    // 9999999.5 is 10000000, hence "1E+07". NaN and infinity are written as "0".
    const std::vector<std::pair<float, const char*>> cases = {
        {41.5f, "41.5"},       {0.1f, "0.1"},       {1234568.0f, "1234568"}, {1e-5f, "1E-05"},
        {12345678.0f, "1.234568E+07"}, {0.0f, "0"}, {-2.25f, "-2.25"},       {0.0001f, "0.0001"},
        {100.0f, "100"},       {3.4e38f, "3.4E+38"}, {1.0f / 3.0f, "0.3333333"}, {9999999.5f, "1E+07"},
        {std::numeric_limits<float>::quiet_NaN(), "0"}, {std::numeric_limits<float>::infinity(), "0"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ConfigurationSerializer::FloatText(value), text) << value;
        // NaN and infinity cannot come back from "0", so they are left out. The tolerance is
        // relative because digits are lost: 12345678 returns as 12345680, 2 off where about 12 is
        // allowed.
        if (std::isfinite(value) && value != 0.0f) {
            const auto back = ConfigurationSerializer::ParseFloat(text);
            ASSERT_TRUE(back.has_value()) << text;
            EXPECT_NEAR(*back, value, std::fabs(value) * 1e-6f) << text;
        }
    }
}

TEST(ConfigurationSerializer, NumberTextsThatReadAndThatDoNot) {
    // The two ends of the range differ: "1e-60" is too small for a float and reads as 0, while
    // "1e39" is too large and is refused. The decimal sign is a point in each language, so "1,5"
    // fails.
    const std::vector<std::pair<const char*, std::optional<float>>> floats = {
        {"41.5", 41.5f}, {" 7 ", 7.0f}, {".5", 0.5f}, {"5.", 5.0f}, {"+2", 2.0f}, {"-1e3", -1000.0f},
        {"1E-05", 1e-5f}, {"1e-60", 0.0f}, {"", std::nullopt}, {"abc", std::nullopt}, {"1,5", std::nullopt},
        {"1e", std::nullopt}, {"1e39", std::nullopt}, {"0x10", std::nullopt}, {"--1", std::nullopt},
        {"inf", std::nullopt}, {".", std::nullopt},
    };
    for (const auto& [text, expected] : floats) EXPECT_EQ(ConfigurationSerializer::ParseFloat(text), expected) << text;
    // NaN is not equal to itself, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(*ConfigurationSerializer::ParseFloat("NaN")));

    // The lowest int is written as -2147483647 - 1 because 2147483648 on its own does not fit an
    // int, even with a minus in front.
    const std::vector<std::pair<const char*, std::optional<int>>> ints = {
        {"12", 12}, {"-3", -3}, {"+4", 4}, {" 5", 5}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt}, {"1.5", std::nullopt},
        {"abc", std::nullopt}, {"1 2", std::nullopt},
    };
    for (const auto& [text, expected] : ints) EXPECT_EQ(ConfigurationSerializer::ParseInt(text), expected) << text;
}

TEST_F(CloudSettings, ParkMissionTwoGivesItsThreePairsInOrder) {
    // Only the played mission has a time and a medal to carry. Mission 0 gives just its state, 1
    // for available, and mission 1 gives no pair at all.
    MissionsData::UpdateMission(eMission::Park, 2, eMissionState::completed, ePrize::gold, 41.5f);
    const auto pairs = Pairs(config.getByteSave());
    std::vector<std::pair<std::string, std::string>> park;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The N keeps mode 11, whose keys begin with "M11N", from matching.
    for (const auto& pair : pairs)
        if (pair.first.rfind("M1N", 0) == 0) park.push_back(pair);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"M1N0S", "i1"}, {"M1N2S", "i2"}, {"M1N2T", "f41.5"}, {"M1N2P", "i3"}};
    EXPECT_EQ(park, expected);
}

TEST_F(CloudSettings, OrderOfTheKeys) {
    MissionsData::UpdateMission(eMission::Arrive, 1, eMissionState::completed, ePrize::silver, 12.25f);
    PlayerPrefs::SetFloat("billMissionRewardKey", 2.5f);
    PlayerPrefs::SetInt("driftMissionPlayingKey", 4);
    config.Car.setCar(eCar::carClio);
    config.Car.setPaint(eCar::carBeetle, 2);
    config.Car.setSpoiler(eCar::carBeetle, 1);
    config.Car.setUpgrades(eCar::carGoKart, 5);
    std::vector<std::string> keys;
    std::vector<std::string> values;
    for (const auto& [key, value] : Pairs(config.getByteSave())) {
        keys.push_back(key);
        values.push_back(value);
    }
    // Arrive comes before Park although the catalogue lists Park first, and within a mission the
    // order is state, time, medal. The seven free-ride and reward keys follow even where unset,
    // then the car, then the fitted parts. Upgrades end the list under the car's name.
    const std::vector<std::string> expected = {
        "M3N0S", "M3N1S", "M3N1T", "M3N1P", "M1N0S", "FreeRideTimeToRate", "velocityMissionRewardKey",
        "billMissionRewardKey", "driftMissionRewardKey", "velocityMissionPlayingKey", "billMissionPlayingKey",
        "driftMissionPlayingKey", "Car", "CP1", "CS1", "CUcarGoKart"};
    EXPECT_EQ(keys, expected);
    // The indexes are positions in the list above: 7 is billMissionRewardKey, 11
    // driftMissionPlayingKey and 12 the car, where carClio is 3.
    EXPECT_EQ(values[7], "f2.5");
    EXPECT_EQ(values[11], "i4");
    EXPECT_EQ(values[12], "i3");
}

// With an empty catalogue and no car chosen, the mission and car pairs vanish, but the seven fixed
// keys are still written with zeros.
TEST_F(CloudSettings, NothingFittedGivesOnlyTheSevenPairs) {
    MissionsData::Unload();
    MissionsData::InitMissionsDataStorage({});
    const auto pairs = Pairs(config.getByteSave());
    ASSERT_EQ(pairs.size(), 7u);
    EXPECT_EQ(pairs.front(), (std::pair<std::string, std::string>{"FreeRideTimeToRate", "f0"}));
    EXPECT_EQ(pairs.back(), (std::pair<std::string, std::string>{"driftMissionPlayingKey", "i0"}));
}

TEST_F(CloudSettings, RoundTripToAnotherDevice) {
    MissionsData::UpdateMission(eMission::Arrive, 0, eMissionState::completed, ePrize::gold, 30.5f);
    MissionsData::UpdateMission(eMission::Arrive, 1, eMissionState::available, ePrize::unranked, 0.0f);
    config.Car.setCar(eCar::carCorolla);
    config.Car.setWheel(eCar::carCorolla, 3);
    PlayerPrefs::SetFloat("FreeRideTimeToRate", 12.75f);
    const std::string bytes = config.getByteSave();

    // The other device: nothing played.
    PlayerPrefs::DeleteAll();
    // The order matters: the data is dropped from memory and its file removed before initialising,
    // otherwise the first device's results would be loaded again and the test would pass without
    // reading the bytes.
    MissionsData::Unload();
    std::filesystem::remove(MissionsData::Path());
    MissionsData::InitMissionsDataStorage(kCatalogue);
    ASSERT_TRUE(config.setByteSave(bytes));
    const MissionState* won = MissionsData::GetStateMission(eMission::Arrive, 0);
    EXPECT_EQ(*won, (MissionState{0, eMissionState::completed, ePrize::gold, 30.5f}));
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Arrive, 1)->State, eMissionState::available);
    EXPECT_EQ(config.Car.getCar(), eCar::carCorolla);
    EXPECT_EQ(config.Car.getWheel(eCar::carCorolla), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("FreeRideTimeToRate"), 12.75f);
    // Written to the file, not only held in memory.
    MissionsData::Unload();
    MissionsData::InitMissionsDataStorage(kCatalogue);
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Arrive, 0)->Prize, ePrize::gold);
}

TEST_F(CloudSettings, BytesThatAreNotValidChangeNothing) {
    PlayerPrefs::SetInt("Car", 4);
    MissionsData::UpdateMission(eMission::Arrive, 0, eMissionState::completed, ePrize::bronze, 50.0f);
    const DataMissions before = *MissionsData::Data();
    const std::string beforeFile = Plain(MissionsData::Path());
    // Most rows put a good pair before the bad one. If pairs were applied while being checked, the
    // car would already have changed from 4 to 2 when the bad pair was met. The cut at 17 falls
    // after the second key: 4 bytes of count, 7 for the first pair and 6 for "M3N0P" with its
    // length.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"unknown type letter", Bytes({{"Car", "i2"}, {"CP1", "x3"}})},
        {"empty value", Bytes({{"Car", "i2"}, {"CP1", ""}})},
        {"integer text", Bytes({{"Car", "i2"}, {"CP1", "i3a"}})},
        {"integer out of range", Bytes({{"Car", "i2"}, {"CP1", "i99999999999"}})},
        {"float text", Bytes({{"M3N0S", "i2"}, {"M3N0T", "f1..5"}})},
        {"letter alone", Bytes({{"Car", "i"}})},
        {"cut short", Bytes({{"Car", "i2"}, {"M3N0P", "i3"}}).substr(0, 17)},
        {"negative count", Bytes({{"Car", "i2"}}, -1)},
    };
    // A refused save must leave the preferences, the missions in memory and the file as they were.
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(Configuration::IsValidByteSave(bytes)) << name;
        EXPECT_FALSE(config.setByteSave(bytes)) << name;
        EXPECT_EQ(PlayerPrefs::GetInt("Car"), 4) << name;
        EXPECT_EQ(*MissionsData::Data(), before) << name;
        EXPECT_EQ(Plain(MissionsData::Path()), beforeFile) << name;
    }
}

TEST_F(CloudSettings, KeysOutsideTheCarriedFamiliesAreSkipped) {
    testsupport::LogCapture log;
    // These bytes are valid as a whole, since each value parses as the type its letter names, even
    // "fNaN". Unsuitable keys and values are dropped one by one with a warning, and the good pairs
    // at the end still take effect.
    const std::string bytes = Bytes({
        {"M9N99999999999S", "i2"},  // a number far past the mode's missions
        {"M3N4S", "i2"},            // one past Arrive's four missions
        {"M5N0S", "i2"},            // a mode that does not travel
        {"M3N01S", "i2"},           // not the writer's form
        {"M3N1X", "i2"},
        {"M3N0S", "i7"},            // not a state
        {"M3N0P", "f3"},            // a medal is an integer
        {"coin1", "i999999"},       // coin stock travels in the inventory bytes only
        {"Sound", "i0"},
        {"Car", "i99"},
        {"CP3", "f1.5"},
        {"FreeRideTimeToRate", "fNaN"},
        {"CW2", "i4"},              // the one carried key
        {"M3N2S", "i1"},
    });
    ASSERT_TRUE(Configuration::IsValidByteSave(bytes));
    PlayerPrefs::SetInt("Sound", 1);
    ASSERT_TRUE(config.setByteSave(bytes));
    for (const char* key : {"coin1", "Car", "CP3", "FreeRideTimeToRate", "M3N01S", "M3N4S", "M9N99999999999S"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CW2"), 4);
    // Mission 2 was opened by its "i1". Mission 0 kept its state in spite of "i7", and the count
    // of 4 shows that the indexes past the end did not add missions.
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Arrive, 2)->State, eMissionState::available);
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Arrive, 0)->State, eMissionState::available);
    EXPECT_EQ(MissionsData::GetMissionsAmmount(eMission::Arrive), 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'coin1' skipped"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'M9N99999999999S' skipped"));
}

TEST_F(CloudSettings, MissionResultsMergeWithoutTakingProgressBack) {
    struct Case {
        const char* name;
        MissionState local;
        std::vector<std::pair<std::string, std::string>> pairs;
        MissionState merged;
    };
    using S = eMissionState;
    using P = ePrize;
    // Each field only moves forward: the state and the medal can rise, and the time can fall. With
    // 20 stored, 18.5 replaces it and 25 does not, and 0 counts as no time. The medal and time are
    // taken only if the mission ends up completed. The first win lists its medal before its state,
    // so the result must not depend on the order of the pairs.
    const std::vector<Case> cases = {
        {"a lower medal keeps gold", {1, S::completed, P::gold, 20.0f}, {{"M3N1P", "i1"}}, {1, S::completed, P::gold, 20.0f}},
        {"an older save", {1, S::completed, P::gold, 20.0f}, {{"M3N1S", "i1"}}, {1, S::completed, P::gold, 20.0f}},
        {"a better time", {1, S::completed, P::silver, 20.0f}, {{"M3N1S", "i2"}, {"M3N1T", "f18.5"}, {"M3N1P", "i3"}},
         {1, S::completed, P::gold, 18.5f}},
        {"a worse time", {1, S::completed, P::silver, 20.0f}, {{"M3N1S", "i2"}, {"M3N1T", "f25"}}, {1, S::completed, P::silver, 20.0f}},
        {"a first win", {1, S::available, P::unranked, 0.0f}, {{"M3N1P", "i2"}, {"M3N1S", "i2"}, {"M3N1T", "f33"}},
         {1, S::completed, P::silver, 33.0f}},
        {"no medal on an available mission", {1, S::available, P::unranked, 0.0f}, {{"M3N1S", "i1"}, {"M3N1P", "i3"}, {"M3N1T", "f9"}},
         {1, S::available, P::unranked, 0.0f}},
        {"a time of 0", {1, S::completed, P::bronze, 20.0f}, {{"M3N1S", "i2"}, {"M3N1T", "f0"}}, {1, S::completed, P::bronze, 20.0f}},
        {"a locked mission opens", {1, S::bloqued, P::unranked, 0.0f}, {{"M3N1S", "i1"}}, {1, S::available, P::unranked, 0.0f}},
    };
    for (const auto& c : cases) {
        // The record is looked up again on each pass because the storage is unloaded at the end of
        // the previous one.
        MissionState* record = MissionsData::GetStateMission(eMission::Arrive, 1);
        *record = c.local;
        // The local state was written straight into memory, so it is saved here to make the file
        // start from the same values as the record.
        MissionsData::SaveFile(false);
        ASSERT_TRUE(config.setByteSave(Bytes(c.pairs))) << c.name;
        EXPECT_EQ(*MissionsData::GetStateMission(eMission::Arrive, 1), c.merged) << c.name;
        // Reading the file back shows that the merge was also saved.
        MissionsData::Unload();
        MissionsData::InitMissionsDataStorage(kCatalogue);
        EXPECT_EQ(*MissionsData::GetStateMission(eMission::Arrive, 1), c.merged) << c.name << " (file)";
    }
}
