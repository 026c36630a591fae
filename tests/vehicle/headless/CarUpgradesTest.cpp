/*
 * Checks how upgrade kits change a car, from the arithmetic to the values that reach the vehicle.
 * CalcUpgrades turns the kits in _upgrades and the levels in an UpgradeNode into the _upgraded
 * values, starting from the _original ones captured when the component binds. SetUpgrades also
 * carries the results to the drivetrain, wheels and controller, and the catch-up factor is then
 * applied on top of them. Kit prices, garage figures and the equip masks are checked as well.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/vehicle/Vehicle.h"
#include "tests/vehicle/headless/CarWorld.h"
#include "vehicle/CarUpgrades.h"

namespace {

using vehicletest::CarWorld;

// The four figures are percentages at full level: an acceleration of 10 means a factor of 1.1. The
// base price of 1000 is what the store price test counts on.
CarUpgrade Kit(eUpgradeIndex kind, int speed, int accel, int strength, int grip) {
    CarUpgrade k;
    k._upgradeIndex = kind;
    k._maxSpeed = speed;
    k._acceleration = accel;
    k._strength = strength;
    k._grip = grip;
    k._storePrices = {StorePrice(eCurrency::coin1, 1000)};
    return k;
}

// The node carries a single kind, so a kit of another kind finds no level in it.
UpgradeNode Node(eUpgradeIndex kind, eUpgradeLevel level) {
    UpgradeNode node(eCar::carGolf);
    node.upgrades.emplace_back(kind, level);
    return node;
}

class CarUpgradesTest : public CarWorld {
protected:
    // Returns null when the car could not be spawned or has no CarUpgrades, so callers assert on
    // it before use.
    CarUpgrades* Upgrades() {
        CarController* car = SpawnCar("carGolf", {0, 1.0f, 0});
        Run(1.0f / 60.0f);  // the controller binds at its first frame
        return car ? car->GetComponent<CarUpgrades>() : nullptr;
    }
};

TEST_F(CarUpgradesTest, KitArithmeticFromTheBaseValues) {
    using I = eUpgradeIndex;
    using L = eUpgradeLevel;
    struct Case {
        const char* what;
        std::vector<CarUpgrade> kits;
        UpgradeNode node;
        float power, torque, finalRatio, strength, grip;  // factors of the base values
        float trackAdded, heightAdded, width;
    };
    // A level gives its third of the kit's percentage: 10 at level 1 is 1 + 0.10 / 3 = 1.033333,
    // and 30 at level 2 is 1 + 0.30 * 2 / 3 = 1.2. Speed works through the final ratio at half the
    // percentage, so 10 gives 0.95. Kits of one kind are summed before they are applied: 10 and 5
    // give 1.15, where multiplying them would give 1.155.
    const Case cases[] = {
        {"base level changes nothing", {Kit(I::UpgradeAcceleration, 10, 10, 10, 10)}, Node(I::UpgradeAcceleration, L::BaseLevel), 1, 1, 1, 1, 1, 0, 0, 1},
        {"acceleration kit, full", {Kit(I::UpgradeAcceleration, 0, 10, 0, 0)}, Node(I::UpgradeAcceleration, L::Level3), 1.1f, 1.1f, 1, 1, 1, 0, 0, 1},
        {"acceleration kit, level 1", {Kit(I::UpgradeAcceleration, 0, 10, 0, 0)}, Node(I::UpgradeAcceleration, L::Level1), 1.033333f, 1.033333f, 1, 1, 1, 0, 0, 1},
        {"speed kit, full", {Kit(I::UpgradeSpeed, 10, 0, 0, 0)}, Node(I::UpgradeSpeed, L::Level3), 1, 1, 0.95f, 1, 1, 0, 0, 1},
        {"grip kit, full", {Kit(I::UpgradeGrip, 0, 0, 0, 10)}, Node(I::UpgradeGrip, L::Level3), 1, 1, 1, 1, 1.1f, 0.003f, 0.003f, 1.02f},
        {"strength kit, level 2", {Kit(I::UpgradeRace, 0, 0, 30, 0)}, Node(I::UpgradeRace, L::Level2), 1, 1, 1, 1.2f, 1, 0, 0, 1},
        {"a kind the node lacks is skipped", {Kit(I::UpgradeSpeed, 10, 10, 10, 10)}, Node(I::UpgradeGrip, L::Level3), 1, 1, 1, 1, 1, 0, 0, 1},
        {"two kits of one kind both count", {Kit(I::UpgradeAcceleration, 0, 10, 0, 0), Kit(I::UpgradeAcceleration, 0, 5, 0, 0)},
         Node(I::UpgradeAcceleration, L::Level3), 1.15f, 1.15f, 1, 1, 1, 0, 0, 1},
    };
    CarUpgrades* u = Upgrades();
    ASSERT_NE(u, nullptr);
    ASSERT_GT(u->_originalPower, 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One component serves all cases: the kits are replaced each time and the base values
        // stay, so no case may build on the result of the one before.
        u->_upgrades = c.kits;
        u->CalcUpgrades(c.node);
        EXPECT_NEAR(u->_upgradedPower, u->_originalPower * c.power, 1e-3f);
        EXPECT_NEAR(u->_upgradedTorque, u->_originalTorque * c.torque, 1e-3f);
        EXPECT_NEAR(u->_upgradedFinalGearRatio, u->_originalFinalGearRatio * c.finalRatio, 1e-4f);
        EXPECT_NEAR(u->_upgradedStrength, u->_originalStrength * c.strength, 1e-4f);
        EXPECT_NEAR(u->_upgradedGrip, u->_originalGrip * c.grip, 1e-5f);
        EXPECT_NEAR(u->_upgradedWheelsXpos, u->_originalWheelsXpos + c.trackAdded, 1e-6f);
        EXPECT_NEAR(u->_upgradedWheelsYpos, u->_originalWheelsYpos + c.heightAdded, 1e-6f);
        EXPECT_NEAR(u->_upgradedWheelWidth, c.width, 1e-6f);
    }
}

TEST_F(CarUpgradesTest, ApplyingTwiceGivesTheSameCarAndTheStanceFollows) {
    CarUpgrades* u = Upgrades();
    ASSERT_NE(u, nullptr);
    engine::Vehicle* v = u->GetComponent<engine::Vehicle>();
    u->_upgrades = {Kit(eUpgradeIndex::UpgradeGrip, 10, 10, 10, 10)};
    const UpgradeNode node = Node(eUpgradeIndex::UpgradeGrip, eUpgradeLevel::Level3);
    u->SetUpgrades(node);
    // The second call must start from the base values again; building on the first result would
    // give a power factor of 1.21 instead of 1.1.
    u->SetUpgrades(node);
    EXPECT_NEAR(v->drivetrain.maxPower, u->_originalPower * 1.1f, 1e-3f);
    EXPECT_NEAR(v->drivetrain.finalDriveRatio, u->_originalFinalGearRatio * 0.95f, 1e-4f);
    EXPECT_NEAR(u->GetComponent<CarController>()->Strength(), u->_originalStrength * 1.1f, 1e-4f);
    for (const engine::Wheel* w : v->axles.allWheels()) EXPECT_NEAR(w->sidewaysGripFactor, u->_originalGrip * 1.1f, 1e-5f);
    Run(2.0f / 60.0f);  // the stance waits a frame
    // With a base of -0.2, for example, the expected height is -(0.2 - 0.003) = -0.197.
    EXPECT_NEAR(v->axles.wheelHolderHeight, -(std::abs(u->_originalWheelsYpos) - 0.003f), 1e-6f) << "the holder rises";
    // Left wheels sit at negative x and right wheels at positive x, so the added track moves both
    // outward.
    EXPECT_NEAR(v->axles.frontAxle.leftWheel.localPosition.x, -(u->_originalWheelsXpos + 0.003f), 1e-6f);
    EXPECT_NEAR(v->axles.rearAxle.rightWheel.localPosition.x, u->_originalWheelsXpos + 0.003f, 1e-6f);
    EXPECT_NEAR(v->wheelModels[0]->localScale().x, 1.02f, 1e-6f);
}

TEST_F(CarUpgradesTest, CatchUpFactorScalesPowerGripAndFinalDrive) {
    CarUpgrades* u = Upgrades();
    ASSERT_NE(u, nullptr);
    engine::Vehicle* v = u->GetComponent<engine::Vehicle>();
    u->SetUpgrades(UpgradeNode(eCar::carGolf));
    u->SetRubberBanding();
    u->SetRubberBandingValue(1.35f);
    Run(1.0f / 60.0f);
    // The final drive is divided by the factor, 1 / 1.35 = 0.7407, while power, torque and forward
    // grip are multiplied by it.
    EXPECT_NEAR(v->drivetrain.finalDriveRatio / u->_upgradedFinalGearRatio, 0.7407f, 1e-4f);
    EXPECT_NEAR(v->drivetrain.maxPower, u->_upgradedPower * 1.35f, 1e-3f);
    EXPECT_NEAR(v->drivetrain.maxTorque, u->_upgradedTorque * 1.35f, 1e-3f);
    EXPECT_NEAR(v->axles.frontAxle.leftWheel.gripFactor, u->_upgradedGrip * 1.35f, 1e-5f);
    EXPECT_NEAR(v->axles.frontAxle.leftWheel.sidewaysGripFactor, u->_upgradedGrip, 1e-5f) << "sideways grip stays";
}

TEST_F(CarUpgradesTest, BaseValuesAreCapturedEvenWhenTheTemplatePresetsTheFinalRatio) {
    CarUpgrades* u = Upgrades();
    ASSERT_NE(u, nullptr);
    // The component has already bound in Upgrades(), so its state is put back by hand: flag
    // cleared, base values zero, and the final ratio alone filled in.
    u->_initiated = false;
    u->_originalPower = u->_originalTorque = u->_originalGrip = u->_originalStrength = 0.0f;
    u->_originalFinalGearRatio = 3.0f;
    u->SetBaseValues();
    EXPECT_FLOAT_EQ(u->_originalFinalGearRatio, 3.0f) << "the preset is kept";
    EXPECT_GT(u->_originalPower, 0.0f);
    EXPECT_GT(u->_originalTorque, 0.0f);
    EXPECT_GT(u->_originalGrip, 0.0f);
    EXPECT_GT(u->_originalStrength, 0.0f);
}

// The price is base * b * m^(level - 1), rounded: level 2 gives 1000 * 0.75 * 1.5 = 1125, and
// level 3 gives 1687.5, hence 1688. Negative and not-a-number results become 0, and large ones
// stop at kMaxKitPrice.
TEST_F(CarUpgradesTest, KitPricesAndGarageFigures) {
    // The built-in modifiers, then remote ones that would give a negative price or overflow.
    const struct { int level; double m, b; int price; } prices[] = {
        {1, 1.5, 0.75, 750},  {2, 1.5, 0.75, 1125}, {3, 1.5, 0.75, 1688},
        {1, 1.5, -0.75, 0},   {2, -1e10, 0.75, 0},  {3, 1e10, 0.75, CarUpgrades::kMaxKitPrice},
        {200, 1.5, 0.75, CarUpgrades::kMaxKitPrice}, {2, std::nan(""), 0.75, 0},
    };
    for (const auto& p : prices)
        EXPECT_EQ(CarUpgrades::KitPrice(1000, p.level, p.m, p.b), p.price) << p.level << " " << p.m << " " << p.b;
    CarUpgrades* u = Upgrades();
    ASSERT_NE(u, nullptr);
    u->_upgrades = {Kit(eUpgradeIndex::UpgradeSpeed, 10, 0, 0, 0)};
    const auto price = u->getStorePrice(eUpgradeIndex::UpgradeSpeed, eUpgradeLevel::Level2);
    ASSERT_TRUE(price.has_value());
    EXPECT_EQ(price->Price(), 1125) << "the built-in modifiers without a remote value";
    // The car has a speed kit alone, so a grip price comes back empty rather than as zero.
    EXPECT_FALSE(u->getStorePrice(eUpgradeIndex::UpgradeGrip, eUpgradeLevel::Level1).has_value());
    u->CalcUpgrades(Node(eUpgradeIndex::UpgradeSpeed, eUpgradeLevel::Level3));
    EXPECT_NEAR(u->GetSpeed(), u->GetComponent<CarController>()->GetMaxSpeed() / 0.95f, 1e-2f) << "a lower final drive, a higher top";
    // The kit adds no acceleration, so the garage figure must equal the controller's own.
    EXPECT_FLOAT_EQ(u->GetAcceleration(), u->GetComponent<CarController>()->Acceleration());
}

// The flag comes first and the mask second: 1 with bit 4 added is 5, 15 without bit 4 is 11, 3
// contains bit 2, and 7 lacks bit 8.
TEST(CarUpgradeMasks, BitOperations) {
    EXPECT_EQ(CarUpgrades::SetUpgradeEquiped(4, 1), 5);
    EXPECT_EQ(CarUpgrades::SetUpgradeUnequiped(4, 15), 11);
    EXPECT_TRUE(CarUpgrades::getUpgradeEquiped(2, 3));
    EXPECT_FALSE(CarUpgrades::getUpgradeEquiped(8, 7));
    EXPECT_EQ(CarUpgrades::Init(15), 0);
}

}  // namespace
