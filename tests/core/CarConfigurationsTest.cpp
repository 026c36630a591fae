/*
 * Checks how car choices are kept in PlayerPrefs: one key for the selected car, one for the camera
 * and one per car and accessory kind. Setters are called on a CarConfigurations object, then the
 * stored value is read back both directly and through the getters. The store and the template
 * lookup are static and outlive a test, so the fixture empties the store on both sides and drops
 * the lookup at the end.
 */
#include <gtest/gtest.h>

#include "core/CarConfigurations.h"
#include "core/Configuration.h"
#include "engine/storage/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

class CarConfigurationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        CarConfigurations::SetTemplateLookup({});
        PlayerPrefs::DeleteAll();
    }
    CarConfigurations _car;
};

}  // namespace

TEST_F(CarConfigurationsTest, DefaultsAreTheStockItems) {
    EXPECT_EQ(_car.getCar(), eCar::carGolf);
    EXPECT_EQ(_car.getCamera(), 0);
    for (auto kind :
         {eAccesory::paint, eAccesory::spoiler, eAccesory::exhaust, eAccesory::wheel, eAccesory::upgradeKit})
        EXPECT_EQ(_car.getAccesory(eCar::carBmwM3, kind), 0);
}

TEST_F(CarConfigurationsTest, PerCarKeys) {
    using Setter = void (CarConfigurations::*)(eCar, int);
    // A key is a two-letter prefix and the car's number, so paint for car 12 is "CP12". Upgrades
    // use the car's name instead, "CUcarGolf", and fall back to the number where the slot has no
    // name, "CU30".
    const struct {
        Setter set;
        eAccesory kind;
        eCar car;
        int value;
        const char* key;
    } cases[] = {
        {&CarConfigurations::setPaint, eAccesory::paint, static_cast<eCar>(12), 3, "CP12"},
        {&CarConfigurations::setSpoiler, eAccesory::spoiler, eCar::carGolf, 2, "CS0"},
        {&CarConfigurations::setExhaust, eAccesory::exhaust, eCar::carGoKart, 5, "CE46"},
        {&CarConfigurations::setWheel, eAccesory::wheel, eCar::carMustang, 7, "CW10"},
        {&CarConfigurations::setUpgrades, eAccesory::upgradeKit, eCar::carGolf, 5, "CUcarGolf"},
        {&CarConfigurations::setUpgrades, eAccesory::upgradeKit, static_cast<eCar>(30), 9, "CU30"},
    };
    for (const auto& c : cases) {
        (_car.*c.set)(c.car, c.value);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.value) << c.key;
        EXPECT_EQ(_car.getAccesory(c.car, c.kind), c.value) << c.key;
        EXPECT_EQ(_car.getAccesory(c.car, eAccesory::none), 0) << c.key;
    }
    EXPECT_EQ(_car.getUpgrades(eCar::carGolf), 5);
    EXPECT_EQ(Configuration::Instance().Car.getPaint(static_cast<eCar>(12)), 3)
        << "the facade's car reads the same store";
}

TEST_F(CarConfigurationsTest, SelectedCarFallsBackToTheStarterCar) {
    bool registryHasMustang = false;
    // The flag is captured by reference, so flipping it below changes the answer without setting a
    // new lookup. TearDown must replace this lambda, as the flag dies with the test body.
    CarConfigurations::SetTemplateLookup([&](eCar car) { return car != eCar::carMustang || registryHasMustang; });
    _car.setCar(eCar::carMustang);
    EXPECT_EQ(_car.getCar(), eCar::carGolf) << "no template";
    EXPECT_EQ(PlayerPrefs::GetInt("Car"), 10) << "the stored value is kept";
    registryHasMustang = true;
    EXPECT_EQ(_car.getCar(), eCar::carMustang);
    // carGoKart is 46, so 47 is the first number past it.
    for (int stored : {-1, 47, 1000}) {
        PlayerPrefs::SetInt("Car", stored);
        EXPECT_EQ(_car.getCar(), eCar::carGolf) << stored;
    }
    _car.setCamera(2);
    EXPECT_EQ(PlayerPrefs::GetInt("Camera"), 2);
}
