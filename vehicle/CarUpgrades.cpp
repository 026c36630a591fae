/*
 * Keeps a car's tuning in layers: original values preset by the template or captured from the car,
 * and upgraded values rebuilt from them by each calculation. SetUpgrades calculates for the
 * equipped levels and writes engine, strength and grip at once, with the wheel stance a frame
 * later. While rubber banding is on, Update rewrites engine and grip values from the upgraded
 * ones. The getters report the latest calculation, whether or not it was applied to the car.
 */
#include "vehicle/CarUpgrades.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/LevelUpgradeResolve.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/vehicle/Vehicle.h"
#include "platform/RemoteConfigManager.h"
#include "vehicle/CarController.h"

void CarUpgrades::Reflect(engine::TypeBuilder<CarUpgrades>& type) {
    engine::EnumNames::Register<eUpgradeIndex>(
        {{"UpgradeSpeed", 1}, {"UpgradeAcceleration", 2}, {"UpgradeGrip", 4}, {"UpgradeRace", 8}});
    engine::EnumNames::Register<eUpgradeLevel>({{"BaseLevel", 0}, {"Level1", 1}, {"Level2", 2}, {"Level3", 3}});
    type.Field("_upgrades", &CarUpgrades::_upgrades)
        .Field("_originalTorque", &CarUpgrades::_originalTorque)
        .Field("_originalPower", &CarUpgrades::_originalPower)
        .Field("_originalFinalGearRatio", &CarUpgrades::_originalFinalGearRatio)
        .Field("_originalStrength", &CarUpgrades::_originalStrength)
        .Field("_originalGrip", &CarUpgrades::_originalGrip);
}

engine::Vehicle* CarUpgrades::vehicle() const { return GetComponent<engine::Vehicle>(); }

void CarUpgrades::Awake() { SetBaseValues(); }

void CarUpgrades::SetBaseValues() {
    // Captured once only: after SetUpgrades the car carries raised values, and reading those back
    // as originals would compound the upgrades.
    if (_initiated) return;
    engine::Vehicle* v = vehicle();
    if (v == nullptr) return;  // not a car yet: try again at the first computation
    // Each base value the template left at 0 comes from the car itself. A template that presets
    // only the final ratio must not leave power, torque, grip or strength at 0 (a car that never
    // moves and breaks at the first touch).
    const engine::Drivetrain& d = v->drivetrain;
    if (_originalFinalGearRatio == 0.0f) _originalFinalGearRatio = d.finalDriveRatio;
    if (_originalPower == 0.0f) _originalPower = d.maxPower;
    if (_originalTorque == 0.0f) _originalTorque = d.maxTorque;
    if (_originalGrip == 0.0f) _originalGrip = v->axles.grip();
    if (_originalStrength == 0.0f)
        if (const auto* controller = GetComponent<CarController>()) _originalStrength = controller->Strength();
    if (_originalWheelsXpos == 0.0f) _originalWheelsXpos = v->axles.frontAxle.rightWheel.localPosition.x;
    if (_originalWheelsYpos == 0.0f) _originalWheelsYpos = v->axles.wheelHolderHeight;
    // The width is a scale on the wheel model and not a length, so its base is 1.
    if (_originalWheelWidth == 0.0f) _originalWheelWidth = 1.0f;
    _initiated = true;
}

// Adds one kit at the share c of its full effect. The steps are taken from the original values, so
// several kits add up without compounding, whatever their order. With c = 2/3, an _acceleration of
// 10 raises a torque of 300 by 20.
void CarUpgrades::Accumulate(const CarUpgrade& kit, float c) {
    const float g = c * static_cast<float>(kit._grip);
    _upgradedTorque += _originalTorque * static_cast<float>(kit._acceleration) * c * 0.01f;
    _upgradedPower += _originalPower * static_cast<float>(kit._acceleration) * c * 0.01f;
    // Subtracted because a lower final ratio means a higher top speed: a _maxSpeed of 10 at full
    // level turns 4.0 into 3.8, about 5 % faster.
    _upgradedFinalGearRatio -= _originalFinalGearRatio * static_cast<float>(kit._maxSpeed) * c * 0.005f;
    _upgradedStrength += _originalStrength * static_cast<float>(kit._strength) * c * 0.01f;
    _upgradedGrip += _originalGrip * g * 0.01f;
    _upgradedWheelsXpos += g * 0.0003f;
    _upgradedWheelsYpos += g * 0.0003f;
    _upgradedWheelWidth += g * 0.002f;
}

namespace {
// Resets each upgraded value to its original, so that Accumulate does not add to the result of an
// earlier calculation.
void CopyBase(CarUpgrades& u) {
    u._upgradedTorque = u._originalTorque;
    u._upgradedPower = u._originalPower;
    u._upgradedFinalGearRatio = u._originalFinalGearRatio;
    u._upgradedStrength = u._originalStrength;
    u._upgradedGrip = u._originalGrip;
    u._upgradedWheelsXpos = u._originalWheelsXpos;
    u._upgradedWheelsYpos = u._originalWheelsYpos;
    u._upgradedWheelWidth = u._originalWheelWidth;
}
}  // namespace

void CarUpgrades::CalcUpgrades(const UpgradeNode& upgrades) {
    // The order matters: capture the originals, copy them, then add the kits. Copying first would
    // start an uncaptured car from values not yet filled in.
    SetBaseValues();
    CopyBase(*this);
    for (const CarUpgrade& kit : _upgrades) {
        const UpgradeState* state = LevelUpgradeResolve::GetStateUpgrade(upgrades, kit._upgradeIndex);
        if (state == nullptr) continue;
        // Levels 0 to 3 become 0, 1/3, 2/3 and the whole of the kit's effect.
        Accumulate(kit, static_cast<float>(static_cast<int>(state->equipped)) / 3.0f);
    }
}

// Fills the same fields as CalcUpgrades, so the getters show the fully upgraded car until the next
// calculation. It does not write to the vehicle itself, but Update reads these fields while rubber
// banding is on.
void CarUpgrades::CalcMaxUpgrades() {
    SetBaseValues();
    CopyBase(*this);
    for (const CarUpgrade& kit : _upgrades) Accumulate(kit, 1.0f);
}

void CarUpgrades::SetUpgrades(const UpgradeNode& upgrades) {
    CalcUpgrades(upgrades);
    engine::Vehicle* v = vehicle();
    if (v == nullptr) return;
    v->drivetrain.finalDriveRatio = _upgradedFinalGearRatio;
    v->drivetrain.maxPower = _upgradedPower;
    v->drivetrain.maxTorque = _upgradedTorque;
    if (auto* controller = GetComponent<CarController>()) controller->SetStrength(_upgradedStrength);
    v->axles.setGrip(_upgradedGrip);
    // The stance is scheduled just for a car active in the hierarchy; the values above are written
    // either way.
    if (gameObject()->activeInHierarchy()) StartRoutine(Stance());
}

engine::Routine CarUpgrades::Stance() {
    // The vehicle is looked up again after the wait, in ApplyStance.
    co_await engine::NextFrame();
    ApplyStance();
}

void CarUpgrades::ApplyStance() {
    engine::Vehicle* v = vehicle();
    if (v == nullptr) return;
    // The upgraded offset is one magnitude for both sides, so each wheel keeps its own sign: with
    // 0.803, wheels at 0.8 and -0.8 move to 0.803 and -0.803.
    auto withSign = [](float magnitude, float like) { return std::copysign(std::abs(magnitude), like); };
    v->axles.wheelHolderHeight = withSign(_upgradedWheelsYpos, v->axles.wheelHolderHeight);
    for (engine::Wheel* w : v->axles.allWheels()) w->localPosition.x = withSign(_upgradedWheelsXpos, w->localPosition.x);
    const auto* controller = GetComponent<CarController>();
    if (controller && controller->IsTruck()) return;  // truck tyres keep their width
    for (engine::Transform* model : v->wheelModels) {
        if (model == nullptr) continue;
        const engine::Vector3 scale = model->localScale();
        // The width is set and not multiplied, so applying the stance twice changes nothing more.
        model->SetLocalScale({_upgradedWheelWidth, scale.y, scale.z});
    }
}

void CarUpgrades::Update() {
    // The factor is also a divisor below, so zero and negative values are refused.
    if (!_rubberBanding || _rubberBandingFactor <= 0.0f) return;
    engine::Vehicle* v = vehicle();
    if (v == nullptr) return;
    // Computed from the upgraded values and not from the drivetrain's current ones, otherwise the
    // factor would compound each frame. A factor of 1.1 turns a ratio of 3.8 into about 3.45 and a
    // power of 200 into 220.
    v->drivetrain.finalDriveRatio = _upgradedFinalGearRatio / _rubberBandingFactor;
    v->drivetrain.maxPower = _rubberBandingFactor * _upgradedPower;
    v->drivetrain.maxTorque = _rubberBandingFactor * _upgradedTorque;
    for (engine::Wheel* w : v->axles.allWheels()) w->gripFactor = _rubberBandingFactor * _upgradedGrip;
}

float CarUpgrades::GetSpeed() {
    SetBaseValues();
    engine::Vehicle* v = vehicle();
    if (v == nullptr || v->drivetrain.gearRatios.empty()) return 0.0f;
    // Takes the upgraded ratio instead of the drivetrain's, so the speed can be shown before the
    // upgrade is applied and is not affected by rubber banding.
    const float divisor = std::abs(v->drivetrain.gearRatios.back()) * _upgradedFinalGearRatio;
    if (divisor <= 0.0f) return 0.0f;
    return v->axles.frontAxle.leftWheel.radius * 2.0f * 3.1416f * v->drivetrain.maxRPM / divisor * 0.086363636f;
}

float CarUpgrades::GetAcceleration() {
    SetBaseValues();
    const auto* controller = GetComponent<CarController>();
    const float rating = controller ? controller->Acceleration() : 10.0f;
    // The rating grows with torque: 8 with torque raised from 300 to 330 gives 8.8. Without an
    // original torque the plain rating is returned, which avoids dividing by zero.
    return _originalTorque > 0.0f ? rating * _upgradedTorque / _originalTorque : rating;
}

float CarUpgrades::GetGrip() {
    SetBaseValues();
    return _upgradedGrip;
}

float CarUpgrades::GetStrength() {
    SetBaseValues();
    return _upgradedStrength;
}

int CarUpgrades::KitPrice(int basePrice, int level, double m, double b) {
    // Level 1 costs b times the base price and each further level m times the one before: base
    // 1000 with b 0.75 and m 1.5 gives 750, 1125 and 1688.
    const double price = std::nearbyint(std::pow(m, level - 1) * (b * basePrice));
    // Remote modifiers feed this: a price is never negative and never leaves the int range.
    if (!(price > 0.0)) return 0;  // also NaN
    // Compared as doubles before the cast, because converting a double outside the int range is
    // undefined.
    if (price >= static_cast<double>(kMaxKitPrice)) return kMaxKitPrice;
    return static_cast<int>(price);
}

namespace {
// Remote numbers always use "." whatever the device's language.
double RemoteNumber(const char* key, double fallback) {
    const std::string text = RemoteConfigManager::GetValueString(key);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a finite number: "1.5x" stops at the x and gives the fallback, as
    // does a leading space or plus sign.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return fallback;
    // The modifiers scale prices: zero or less would make kits free or give coins back.
    if (value <= 0.0) return fallback;
    return value;
}
}  // namespace

std::optional<StorePrice> CarUpgrades::getStorePrice(eUpgradeIndex pIndex, eUpgradeLevel level) const {
    const double m = RemoteNumber("upgrade_price_modifier", 1.5);
    const double b = RemoteNumber("upgrades_base_modifier", 0.75);
    std::optional<StorePrice> result;
    for (const CarUpgrade& kit : _upgrades) {
        // The loop runs on after a match, so among kits with the same index the last one that has
        // a price wins. With no match the result stays empty.
        if (kit._upgradeIndex != pIndex || kit._storePrices.empty()) continue;
        const StorePrice& p = kit._storePrices.front();
        result = StorePrice(p.Currency(), KitPrice(p.Price(), static_cast<int>(level), m, b));
    }
    return result;
}
