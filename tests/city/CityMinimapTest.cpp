/*
 * Checks the drawn minimap against the city it shows, and that the picture is present in the
 * assets. The first test draws a newly generated city and looks up pixels through the validator's
 * world-to-map function, so a shift in either the drawing or the mapping can show as a wrong
 * colour.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "city/CityGenerator.h"
#include "city/CityMinimap.h"
#include "city/CityValidator.h"

using nlohmann::json;

namespace {

// The picture and the mapping agree: a world point's pixel shows what stands there.
TEST(CityMinimap, WorldPointsShowWhatStandsThere) {
    const json city = CityGenerator::Generate();
    const auto px = CityMinimap::Render(city);
    const json& map = city.at("minimap");
    const int size = map.at("size").get<int>();
    // Asserted, as the lookup below indexes without a range check. Pixels lie row by row from the
    // top, so column 3 of row 2 is at 2 * size + 3.
    ASSERT_EQ(px.size(), static_cast<std::size_t>(size * size));
    auto at = [&](float x, float z) {
        const auto [c, r] = CityValidator::WorldToMap(map, x, z);
        return px[static_cast<std::size_t>(r * size + c)];
    };
    const json& b = city.at("buildings").at(0);
    struct Case {
        const char* what;
        float x, z;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {"default start on its road", 1.3f, 80.0f, CityMinimap::kRoad},
        {"a crossing", 100.0f, -300.0f, CityMinimap::kRoad},
        {"a building's centre", b.at("p").at(0).get<float>(), b.at("p").at(2).get<float>(), CityMinimap::kBuilding},
        {"the sea beyond the north-west shore", -790.0f, 790.0f, CityMinimap::kWater},
        {"the shore strip outside the ring road", 0.0f, -735.0f, CityMinimap::kLand},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.x, c.z), c.colour) << c.what;
}

TEST(CityMinimap, CommittedPictureExists) {
    const json city = CityGenerator::Generate();
    const auto path = std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets" / city.at("minimap").at("image").get<std::string>();
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    std::ifstream in(path, std::ios::binary);
    // Zero-filled, so a file that is too short fails the comparison instead of comparing stray
    // bytes. A PNG starts with one non-text byte before the three letters, hence the + 1.
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

}  // namespace
