/*
 * Holds the committed city file to the generator and the validator. The first test compares the
 * file's bytes with freshly generated text; the others share one parsed city that is never
 * changed. The second expects no complaint from the validator, while the long table edits a copy
 * for each entry and looks for the matching message, so a rule that stops working shows up. The
 * last test checks how world metres map to minimap pixels, using the `minimap` entry of the same
 * city.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "city/CityGenerator.h"
#include "city/CityValidator.h"

using nlohmann::json;

namespace {

const std::string kCityFile = std::string(CITYDRIVE_SOURCE_DIR) + "/assets/city/SceneInGame.city.json";

// Reads the bytes as they are, since the first test compares them exactly and text mode may change
// line ends on some platforms. A file that can't be opened gives an empty string, not an error,
// hence the check for empty text before the comparison.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Parsed at the first call and kept for the rest of the run. The const reference makes a test copy
// the city before it can change it. Empty or broken text makes json::parse throw.
const json& City() {
    static const json city = json::parse(ReadFile(kCityFile));
    return city;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

}  // namespace

// The committed file is exactly what the generator writes for its seed: nobody hand-edited it and
// the generator has not drifted from it.
TEST(CityDescription, CommittedFileIsTheGeneratorsOutput) {
    const std::string committed = ReadFile(kCityFile);
    ASSERT_FALSE(committed.empty()) << kCityFile;
    // Compared with == inside EXPECT_TRUE so that a mismatch does not print both whole texts.
    EXPECT_TRUE(committed == CityGenerator::GenerateText()) << "regenerate with build/debug/bin/citygen";
    // Another seed must give another city; a generator that ignored its seed could still pass the
    // line above.
    EXPECT_NE(CityGenerator::GenerateText(CityGenerator::kDefaultSeed + 1), committed);
}

TEST(CityDescription, CommittedCityKeepsEveryRule) {
    const auto errors = CityValidator::Check(City());
    EXPECT_TRUE(errors.empty()) << Join(errors);
}

// Each broken rule is caught: a copy of the city with one fault must report it.
TEST(CityDescription, ValidatorCatchesEachBrokenRule) {
    // `breakIt` edits the copy in place. `expected` is a piece of the validator's message, not the
    // whole of it, so the wording and numbers around it are free to change.
    struct Case {
        const char* fault;
        std::function<void(json&)> breakIt;
        const char* expected;
    };
    // The entries rely on the layout of the committed city: waypoint 2 has to be on a north-bound
    // lane, for instance, so a new layout may need other indices. An edit may trip further rules
    // as well; only the named message has to appear. A new validator rule needs a row here to show
    // that it can fail.
    const Case cases[] = {
        {"dead end", [](json& c) { c["waypoints"][5]["next"] = json::array(); }, "has no successor"},
        {"missing successor", [](json& c) { c["waypoints"][5]["next"] = {999999}; }, "missing successor"},
        {"short edge", [](json& c) { c["waypoints"][1]["p"] = c["waypoints"][0]["p"]; c["waypoints"][1]["p"][2] = c["waypoints"][0]["p"][2].get<double>() + 3.0; }, "m long"},
        {"left-hand lane", [](json& c) {
             // A reference, so that the shift reaches the copy under test; a plain `auto` would
             // move a temporary point and break nothing.
             auto& p = c["waypoints"][2]["p"];
             p[0] = p[0].get<double>() - 5.0;  // north-bound lane moved to the axis' west side
         }, "wrong side"},
        {"building on a lane", [](json& c) { c["buildings"][0]["p"] = c["waypoints"][2]["p"]; }, "from a waypoint"},
        {"untagged building", [](json& c) { c["buildings"][3]["tag"] = "Untagged"; }, "not tagged City"},
        {"no head at yaw 0", [](json& c) { c["crossings"][0]["heads"][0]["yaw"] = 360.5; }, "heads at yaw 0"},
        {"two heads at yaw 0", [](json& c) { c["crossings"][0]["heads"][1]["yaw"] = 0; }, "heads at yaw 0"},
        {"unequal times", [](json& c) { c["crossings"][0]["heads"][2]["time"] = 9.0; }, "unequal switching"},
        {"lamp off looks on", [](json& c) { c["crossings"][0]["redOff"] = c["crossings"][0]["redOn"]; }, "same colour"},
        {"trigger out of reach", [](json& c) { c["crossings"][0]["half"] = {1.0, 1.5, 1.0}; }, "crossing triggers"},
        {"two bills cars", [](json& c) { c["pool"][0]["bills"] = true; }, "bills cars"},
        {"pool too small", [](json& c) { c["pool"].erase(c["pool"].begin(), c["pool"].begin() + 10); }, "traffic pool holds"},
        {"zone missing", [](json& c) { c["zones"].erase(c["zones"].begin(), c["zones"].begin() + 3); }, "spawn zones are live"},
        {"spawn looks away", [](json& c) {
             // The loop seeks the first zone that has spawns, turns one of them by 90 degrees and
             // stops. Without the test for empty, indexing a non-const json array at 0 would add a
             // null element to a zone that has none.
             for (auto& z : c["zones"])
                 if (!z["spawns"].empty()) { z["spawns"][0]["yaw"] = z["spawns"][0]["yaw"].get<double>() + 90.0; break; }
         }, "does not point"},
        {"spawn by a parked car", [](json& c) {
             for (auto& z : c["zones"])
                 if (!z["spawns"].empty()) { c["parked"][0]["p"] = z["spawns"][0]["p"]; break; }
         }, "within 8 m of a parked car"},
        {"start off the road", [](json& c) { c["playerSpawns"][0]["p"] = {50.0, 0.0, 50.0}; }, "default start"},
        {"no water spawns", [](json& c) { c["waterSpawns"] = json::array(); }, "no water spawns"},
        {"district missing", [](json& c) { c["districts"].erase(c["districts"].begin()); }, "district port is missing"},
        {"paint too wide", [](json& c) { c["markings"]["width"] = 2.0; }, "road markings are"},
        {"edge line in the lane", [](json& c) { c["markings"]["edgeOffset"] = 2.0; }, "edge lines"},
        {"lines into the crossings", [](json& c) { c["markings"]["clear"] = 3.0; }, "into the crossings"},
        {"stop line in the crossing", [](json& c) { c["markings"]["stopLine"] = 6.0; }, "stop lines"},
        {"signals without poles", [](json& c) { c["signals"]["poleWidth"] = 0.0; }, "no poles"},
        {"corner without connections", [](json& c) { c["cornerGps"][7]["links"] = json::array(); }, "has no connections"},
        {"one-way corner", [](json& c) { c["cornerGps"][7]["links"].push_back(100); }, "does not connect back"},
        {"corner names itself", [](json& c) { c["cornerGps"][7]["links"].push_back(7); }, "names missing corner"},
        {"corners overlap", [](json& c) { c["cornerGps"][7]["half"] = {65.0, 3.0, 65.0}; }, "overlap"},
        {"compass point missing", [](json& c) { c["cardinalPoints"].erase("southWest"); }, "compass point southWest is missing"},
        {"compass point misplaced", [](json& c) { c["cardinalPoints"]["east"] = {-800.0, 0.0, 0.0}; }, "wrong side"},
        {"pavement under the buildings", [](json& c) { c["pavements"]["outer"] = 20.0; }, "stands on a pavement"},
        {"pavement on the carriageway", [](json& c) { c["pavements"]["inner"] = 5.0; }, "not beside the carriageway"},
        {"no kerb", [](json& c) { c["pavements"]["kerbWidth"] = 0.0; }, "no kerb"},
        {"zebra past the stop line", [](json& c) { c["zebras"]["far"] = 12.0; }, "zebra crossings"},
        {"look-ahead blind to the player", [](json& c) { c["people"]["layer"] = 256; }, "look-ahead"},
        {"markers too close", [](json& c) { c["peopleSlots"][3]["right"] = c["peopleSlots"][3]["left"]; }, "2 m or less apart"},
        {"marker on the road", [](json& c) { c["peopleSlots"][3]["left"][2] = -697.0; }, "on the road"},
        {"markers on two pavements", [](json& c) { c["peopleSlots"][3]["right"] = c["peopleSlots"][200]["right"]; }, "one pavement"},
        {"marker in a building", [](json& c) { c["peopleSlots"][3]["left"] = c["buildings"][0]["p"]; }, "in building"},
        {"marker in a crossing", [](json& c) { c["peopleSlots"][3]["left"] = c["crossings"][0]["p"]; }, "crossing's trigger"},
        {"empty group", [](json& c) { for (auto& s : c["peopleSlots"]) if (s["group"] == 0) s["group"] = 1; }, "has no slots"},
        {"police in the lane", [](json& c) { c["police"][0]["p"][0] = 2.5; }, "at the kerb"},
        {"police without gears", [](json& c) { c["police"][1]["gears"] = json::array({2.0, 0.0}); }, "no usable gear ratios"},
        {"police in one district", [](json& c) { c["police"][1]["district"] = c["police"][0]["district"]; }, "districts"},
        {"police by a parked car", [](json& c) { c["parked"][0]["p"] = c["police"][0]["p"]; }, "within 8 m of a parked car"},
        {"camera id twice", [](json& c) { c["speedCameras"][4]["id"] = 3; }, "id 3 is used twice"},
        {"camera id out of range", [](json& c) { c["speedCameras"][4]["id"] = 10; }, "not 0 to 9"},
        {"camera off the road", [](json& c) { c["speedCameras"][2]["p"][0] = 17.0; }, "does not stand across a road"},
        {"camera in a crossing", [](json& c) { c["speedCameras"][2]["p"][2] = 105.0; }, "stands in a crossing"},
        {"camera by a parked car", [](json& c) {
             // The car takes the camera's place and is then moved 6.5 m along x, so the rule must
             // also catch a car beside the camera, not just one on the same point.
             c["parked"][0]["p"] = c["speedCameras"][2]["p"];
             c["parked"][0]["p"][0] = c["parked"][0]["p"][0].get<double>() + 6.5;
         }, "by a parked car"},
        {"lamp post on the road", [](json& c) { c["lampPosts"][3]["p"][0] = c["lampPosts"][3]["p"][0].get<double>() - 4.0; }, "does not stand on a kerb"},
        {"lamp post in a crossing", [](json& c) { c["lampPosts"][3]["p"][2] = -700.0 + 100.0 * 3 + 12.0; }, "stands in a crossing"},
        {"sea wall across the quay", [](json& c) { c["buildings"].push_back({{"name", "SeaWall_Q"}, {"p", {-400.0, 0.75, -745.0}}, {"size", {20.0, 1.5, 1.0}}, {"color", "#9E9E9EFF"}, {"tag", "City"}, {"yaw", 0.0}}); }, "closes the quay"},
        {"no water off the quay", [](json& c) { c["limits"].erase(2); }, "no world-limit water at (-400"},
        {"tree in the lake", [](json& c) { c["buildings"][0]["p"] = c["lake"]["p"]; }, "stands in the lake"},
        {"lake out of the park", [](json& c) { c["lake"]["p"] = {0.0, 0.0, -600.0}; }, "not in the park"},
        {"two gifts at one place", [](json& c) { c["secretGifts"][5]["p"] = c["secretGifts"][2]["p"]; }, "two gifts stand at"},
        {"a zone without gifts", [](json& c) {
             // Every cliff gift must move, as a single one left would keep the zone filled. The
             // number of gifts stays the same, so only the count of zones changes.
             for (auto& g : c["secretGifts"])
                 if (g["zone"] == "cliff") g["zone"] = "park";
         }, "gifts in 10 zones"},
        {"gift in no zone", [](json& c) { c["secretGifts"][0]["zone"] = "moon"; }, "in no zone"},
        {"no mystery icon", [](json& c) { c["giftIcons"].erase("mysteryObject"); }, "no gift icon for mysteryObject"},
        {"as many boats as nodes", [](json& c) {
             // Four copies are enough to bring the boats level with the route's nodes or beyond;
             // if the route gets longer, this number may have to grow with it.
             for (int k = 0; k < 4; ++k) c["ships"]["boats"].push_back(c["ships"]["boats"][0]);
         }, "not fewer boats than nodes"},
        {"route nodes too close", [](json& c) { c["ships"]["route"][1]["p"] = c["ships"]["route"][0]["p"]; }, "within 110 m of the next"},
        {"route node on land", [](json& c) { c["ships"]["route"][2]["p"] = {0.0, -0.7, 0.0}; }, "not out at sea"},
        {"route leads nowhere", [](json& c) { c["ships"]["route"][3]["next"] = "Nowhere"; }, "leads to no node"},
        {"old version", [](json& c) { c["version"] = 0; }, "version"},
        {"malformed", [](json& c) { c.erase("pool"); }, "malformed"},
    };
    for (const auto& test : cases) {
        // A fresh copy for each entry, so the faults do not pile up and a message can't be owed to
        // an earlier edit.
        json broken = City();
        test.breakIt(broken);
        // Missing keys have to come back as a message too: for the malformed entry an exception
        // here would end the test before the search.
        const std::string errors = Join(CityValidator::Check(broken));
        EXPECT_NE(errors.find(test.expected), std::string::npos) << test.fault << ":\n" << errors.substr(0, 400);
    }
}

TEST(CityDescription, WorldPointsMapToTheirMinimapPixel) {
    const json& map = City().at("minimap");
    const int size = map.at("size").get<int>();
    struct Case {
        float x, z;
        int col, row;
    };
    // Columns grow to the east and rows to the south, so north is a smaller row. 26 rows for 80 m
    // is about 3 m a pixel, which is why 1.3 m east of the centre is still the middle column. The
    // far corner uses 799.9 because 800 is the outer edge of the last pixel.
    const Case cases[] = {
        {-800.0f, 800.0f, 0, 0},                    // north-west corner is the top left
        {799.9f, -799.9f, size - 1, size - 1},      // south-east corner the bottom right
        {0.0f, 0.0f, size / 2, size / 2},
        {1.3f, 80.0f, size / 2, size / 2 - 26},     // the default start, 80 m north of the centre
    };
    for (const auto& c : cases) {
        const auto [col, row] = CityValidator::WorldToMap(map, c.x, c.z);
        EXPECT_EQ(col, c.col) << c.x << "," << c.z;
        EXPECT_EQ(row, c.row) << c.x << "," << c.z;
    }
}
