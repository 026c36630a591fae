/*
 * Paints the map back to front into one pixel buffer, so the order of the passes decides what
 * shows: water, land, pavements, roads, buildings, then zebras. Each pass works out rectangles in
 * world coordinates and leaves the conversion to pixels to `FillRect`. Pavements and zebras are
 * drawn only when the description has them.
 */
#include "city/CityMinimap.h"

#include <algorithm>
#include <cmath>

#include "city/CityValidator.h"

using nlohmann::json;

namespace {

// Fills the pixels whose centres fall inside the world rectangle.
void FillRect(std::vector<std::uint32_t>& px, const json& map, double x0, double z0, double x1, double z1,
              std::uint32_t colour) {
    const int size = map.at("size").get<int>();
    // Rows grow southward while z grows northward, so the low z corner gives the last row and the
    // high z corner the first.
    const auto [c0, r1] = CityValidator::WorldToMap(map, static_cast<float>(x0), static_cast<float>(z0));
    const auto [c1, r0] = CityValidator::WorldToMap(map, static_cast<float>(x1), static_cast<float>(z1));
    // Both ends are included, so a rectangle that falls within one pixel still paints it. The
    // clamping keeps parts beyond the picture from writing outside the buffer.
    for (int r = std::max(0, r0); r <= std::min(size - 1, r1); ++r)
        for (int c = std::max(0, c0); c <= std::min(size - 1, c1); ++c) px[static_cast<std::size_t>(r * size + c)] = colour;
}

}  // namespace

std::vector<std::uint32_t> CityMinimap::Render(const json& city) {
    const json& map = city.at("minimap");
    const int size = map.at("size").get<int>();
    std::vector<std::uint32_t> px(static_cast<std::size_t>(size * size), kWater);
    const double land = city.at("extent").at("cityHalf").get<double>();
    FillRect(px, map, -land, -land, land, land, kLand);
    const double half = city.at("extent").at("roadHalfWidth").get<double>();
    if (city.contains("pavements")) {
        // Under the roads: a band the pavements' outer width either side of every axis; the
        // roads then cover their carriageway and the buildings the rest.
        const double outer = city.at("pavements").at("outer").get<double>();
        for (const auto& road : city.at("roads")) {
            // The ends stretch by the pavement's width too: with `outer` 15 and `half` 8, a road
            // from -700 gets a band from -707.
            const double at = road.at("at"), from = road.at("from").get<double>() - (outer - half), to = road.at("to").get<double>() + (outer - half);
            // For axis "x", `at` is the road's x and `from`..`to` runs along z; otherwise the two
            // swap.
            if (road.at("axis") == "x") FillRect(px, map, at - outer, from, at + outer, to, kPavement);
            else FillRect(px, map, from, at - outer, to, at + outer, kPavement);
        }
    }
    for (const auto& road : city.at("roads")) {
        const double at = road.at("at"), from = road.at("from"), to = road.at("to");
        if (road.at("axis") == "x") FillRect(px, map, at - half, from, at + half, to, kRoad);
        else FillRect(px, map, from, at - half, to, at + half, kRoad);
    }
    for (const auto& b : city.at("buildings")) {
        // Names starting with "SeaWall" are left off the picture.
        if (b.at("name").get<std::string>().rfind("SeaWall", 0) == 0) continue;
        const double x = b.at("p").at(0), z = b.at("p").at(2);
        const double sx = b.at("size").at(0), sz = b.at("size").at(2);
        FillRect(px, map, x - sx / 2, z - sz / 2, x + sx / 2, z + sz / 2, kBuilding);
    }
    if (city.contains("zebras")) {
        // Each zebra at least a pixel deep, so every crossing shows its four.
        const json& z = city.at("zebras");
        const double mid = (z.at("near").get<double>() + z.at("far").get<double>()) / 2;
        const double worldPerPixel = (map.at("worldMax").at(0).get<double>() - map.at("worldMin").at(0).get<double>()) / size;
        // Half the zebra's depth, at least half a pixel. With `near` 10, `far` 13 and 4 m per
        // pixel, 1.5 is raised to 2.
        const double depth = std::max((z.at("far").get<double>() - z.at("near").get<double>()) / 2, worldPerPixel / 2);
        const double grid = city.at("extent").at("gridHalf").get<double>(), block = city.at("extent").at("block").get<double>();
        for (const auto& c : city.at("crossings")) {
            const double x = c.at("p").at(0), zc = c.at("p").at(2);
            const double dirs[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
            for (const auto& d : dirs) {
                // Skips arms that leave the grid: at x = 700 with blocks of 100 and a grid half of
                // 700, the neighbour at 800 is out and the one at 600 stays. The extra metre
                // absorbs rounding.
                if (std::abs(x + d[0] * block) > grid + 1 || std::abs(zc + d[1] * block) > grid + 1) continue;
                const double cx = x + d[0] * mid, cz = zc + d[1] * mid;
                // The zebra is shallow along its arm and spans the carriageway across it.
                const double hx = d[0] != 0 ? depth : half, hz = d[0] != 0 ? half : depth;
                FillRect(px, map, cx - hx, cz - hz, cx + hx, cz + hz, kZebra);
            }
        }
    }
    return px;
}
