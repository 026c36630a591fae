#pragma once
#include <optional>
#include <vector>

#include "core/UpgradeTree.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "vehicle/CarUpgrade.h"

namespace engine {
class Drivetrain;
class Vehicle;
template <class T> class TypeBuilder;
}  // namespace engine

/// A bit set of upgrade kinds (the legacy masks); `eUpgradeIndex` names the single flags.
enum class eUpgradeMask : int { NoUpgrades = 0, AllUpgrades = 15 };

/// The car's upgrade kits and what they do to it: from the car's node of the upgrade tree it
/// computes power, torque, final drive, crash strength, grip and the wheel stance, applies them,
/// and answers the garage's questions (top speed, acceleration, grip, strength, kit prices). Base
/// values are captured once, before any upgrade touches the car, so applying a node twice gives
/// the same car. Race opponents also get the race missions' catch-up factor every frame.
class CarUpgrades : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CarUpgrades>& type);

    std::vector<CarUpgrade> _upgrades;

    float _originalTorque = 0, _originalPower = 0, _originalFinalGearRatio = 0, _originalStrength = 0, _originalGrip = 0;
    float _originalWheelsXpos = 0, _originalWheelsYpos = 0, _originalWheelWidth = 0;
    float _upgradedTorque = 0, _upgradedPower = 0, _upgradedFinalGearRatio = 0, _upgradedStrength = 0, _upgradedGrip = 0;
    float _upgradedWheelsXpos = 0, _upgradedWheelsYpos = 0, _upgradedWheelWidth = 0;
    float _rubberBandingFactor = 1.0f;
    bool _rubberBanding = false;
    bool _initiated = false;

    /// Captures the base values once (from the car, unless the template preset them).
    void SetBaseValues();
    /// Upgraded values from the base values and the node's equipped levels.
    void CalcUpgrades(const UpgradeNode& upgrades);
    /// As if every kit were equipped at level 3 (the garage's full scale).
    void CalcMaxUpgrades();
    /// Computes and applies the node to drivetrain, controller and wheels; the stance follows a
    /// frame later.
    void SetUpgrades(const UpgradeNode& upgrades);
    /// Top speed on the speedometer scale with the upgraded final drive.
    float GetSpeed();
    /// The controller's acceleration rating scaled by upgraded over base torque.
    float GetAcceleration();
    float GetGrip();
    float GetStrength();
    void SetRubberBanding() { _rubberBanding = true; }
    void SetRubberBandingValue(float value) { _rubberBandingFactor = value; }
    /// The price of the car's kit of that kind at `level`; none without such a kit.
    std::optional<StorePrice> getStorePrice(eUpgradeIndex pIndex, eUpgradeLevel level) const;
    /// The price arithmetic: m^(level-1) x (b x base), halves to even, held within 0..kMaxKitPrice.
    static int KitPrice(int basePrice, int level, double m, double b);
    /// The dearest a kit can be, whatever the remote modifiers say.
    static constexpr int kMaxKitPrice = 100'000'000;

    // Mask helpers.
    static int SetUpgradeEquiped(int pUpgrade, int pBase) { return pBase | pUpgrade; }
    static int SetUpgradeUnequiped(int pUpgrade, int pBase) { return pBase & ~pUpgrade; }
    static bool getUpgradeEquiped(int pUpgrade, int pBase) { return (pBase & pUpgrade) != 0; }
    static int Init(int) { return static_cast<int>(eUpgradeMask::NoUpgrades); }

    const std::vector<CarUpgrade>& Upgrades() const { return _upgrades; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine Stance();
    void ApplyStance();
    engine::Vehicle* vehicle() const;
    void Accumulate(const CarUpgrade& kit, float c);
};
