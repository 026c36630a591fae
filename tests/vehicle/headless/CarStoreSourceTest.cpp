/*
 * Loads one car template on the CarWorld fixture and checks what CarStoreSource reads from it for
 * the store: paints, spoilers, exhausts, wheels and upgrade kits, with some of their prices.
 */
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "tests/vehicle/headless/CarWorld.h"
#include "vehicle/CarStoreSource.h"

namespace {

using vehicletest::CarWorld;

TEST_F(CarWorld, StoreReadsCatalogueAndKitsFromTheTemplate) {
    auto t = engine::Template::Load("cars/carGolf.json");
    ASSERT_TRUE(t);
    const auto car = CarStoreSource::ReadCar(*t);
    ASSERT_TRUE(car.has_value());
    EXPECT_EQ(car->carType, eCar::carGolf);
    ASSERT_EQ(car->paints.size(), 8u);
    EXPECT_EQ(car->paints[0].prices.at(0).Price(), 0) << "the factory paint is free";
    EXPECT_GT(car->paints[3].prices.at(0).Price(), 0);
    ASSERT_EQ(car->spoilers.size(), 2u);
    EXPECT_EQ(car->spoilers[1].key, 2);
    EXPECT_EQ(car->exhausts.size(), 3u);
    EXPECT_EQ(car->wheels.size(), 4u) << "the detailed wheel variants";
    ASSERT_EQ(car->upgradeKits.size(), 4u);
    // Kits are checked by position, so their order matters here: the third entry has to be the
    // grip kit.
    EXPECT_EQ(car->upgradeKits[2].index, eUpgradeIndex::UpgradeGrip);
    EXPECT_FALSE(car->upgradeKits[2].prices.empty());
    EXPECT_TRUE(CarStoreSource::ReadRegistry().empty()) << "no template registry in this scene";
}

}  // namespace
