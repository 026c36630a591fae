/*
 * Reads and writes the player's car choices as integers in PlayerPrefs, under fixed keys or keys
 * built from the car. The object holds no state, so every instance sees the same values. Setters
 * store what they are given without checking it; getCar is the one getter that validates, while
 * the others return the stored number, or 0 when nothing is stored. HasTemplate and getCar share
 * Lookup but treat its missing answer in opposite ways.
 */
#include "core/CarConfigurations.h"

#include <optional>
#include <utility>

#include "core/Common.h"
#include "core/PrefabsList.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

// Shared by the whole process; while it is empty, Lookup turns to the registry.
CarConfigurations::TemplateLookup g_lookup;

// Part of the saved data: changing this text would lose the stored camera view.
constexpr const char* kCamera = "Camera";

// The key holds the enum's number, so renumbering eCar would hand one car's saved parts to
// another.
std::string Numbered(const char* prefix, eCar car) { return prefix + std::to_string(static_cast<int>(car)); }

// Whether the car has a template: the installed lookup, else the template registry; none when
// neither exists.
std::optional<bool> Lookup(eCar car) {
    // An installed lookup has the final word; the registry is not asked even when it exists.
    if (g_lookup) return g_lookup(car);
    if (PrefabsList* registry = PrefabsList::Instance()) return registry->getCar(car) != nullptr;
    return std::nullopt;
}

}  // namespace

void CarConfigurations::SetTemplateLookup(TemplateLookup lookup) { g_lookup = std::move(lookup); }

bool CarConfigurations::HasTemplate(eCar car) { return Lookup(car).value_or(false); }

std::string CarConfigurations::PaintKey(eCar car) { return Numbered(Common::keyCarPaint, car); }
std::string CarConfigurations::SpoilerKey(eCar car) { return Numbered(Common::keyCarSpoiler, car); }
std::string CarConfigurations::ExhaustKey(eCar car) { return Numbered(Common::keyCarExhaust, car); }
std::string CarConfigurations::WheelKey(eCar car) { return Numbered(Common::keyCarWheel, car); }
// Built from the car's name instead of its number, so renaming a car would lose its saved mask.
std::string CarConfigurations::UpgradesKey(eCar car) { return Common::keyCarUpgrade + eCarName(car); }

eCar CarConfigurations::getCar() const {
    const int stored = engine::PlayerPrefs::GetInt(Common::keyCar, 0);
    // A stored value is outside input: anything that is not a car we can spawn reads as the starter car.
    if (!IsValidCar(stored)) return eCar::carGolf;
    const auto car = static_cast<eCar>(stored);
    // Only a definite "no template" falls back. With no answer the stored car stands, unlike in
    // HasTemplate, where no answer counts as false. The stored value is left untouched, so the
    // player's choice returns once its template is available.
    if (!Lookup(car).value_or(true)) return eCar::carGolf;
    return car;
}

void CarConfigurations::setCar(eCar pType) { engine::PlayerPrefs::SetInt(Common::keyCar, static_cast<int>(pType)); }

int CarConfigurations::getCamera() const { return engine::PlayerPrefs::GetInt(kCamera, 0); }
void CarConfigurations::setCamera(int pIndex) { engine::PlayerPrefs::SetInt(kCamera, pIndex); }

int CarConfigurations::getPaint(eCar pCar) const { return engine::PlayerPrefs::GetInt(PaintKey(pCar), 0); }
void CarConfigurations::setPaint(eCar pCar, int pIndex) { engine::PlayerPrefs::SetInt(PaintKey(pCar), pIndex); }
int CarConfigurations::getSpoiler(eCar pCar) const { return engine::PlayerPrefs::GetInt(SpoilerKey(pCar), 0); }
void CarConfigurations::setSpoiler(eCar pCar, int pIndex) { engine::PlayerPrefs::SetInt(SpoilerKey(pCar), pIndex); }
int CarConfigurations::getExhaust(eCar pCar) const { return engine::PlayerPrefs::GetInt(ExhaustKey(pCar), 0); }
void CarConfigurations::setExhaust(eCar pCar, int pIndex) { engine::PlayerPrefs::SetInt(ExhaustKey(pCar), pIndex); }
int CarConfigurations::getWheel(eCar pCar) const { return engine::PlayerPrefs::GetInt(WheelKey(pCar), 0); }
void CarConfigurations::setWheel(eCar pCar, int pIndex) { engine::PlayerPrefs::SetInt(WheelKey(pCar), pIndex); }
int CarConfigurations::getUpgrades(eCar pCar) const { return engine::PlayerPrefs::GetInt(UpgradesKey(pCar), 0); }
void CarConfigurations::setUpgrades(eCar pCar, int pIndexs) {
    engine::PlayerPrefs::SetInt(UpgradesKey(pCar), pIndexs);
}

// Goes through the per-kind getters, so each kind keeps its own key scheme. A result of 0 can mean
// an unset part, a stored 0 or a kind not listed here, and callers cannot tell these apart.
int CarConfigurations::getAccesory(eCar pCar, eAccesory pAccesory) const {
    switch (pAccesory) {
        case eAccesory::paint: return getPaint(pCar);
        case eAccesory::spoiler: return getSpoiler(pCar);
        case eAccesory::exhaust: return getExhaust(pCar);
        case eAccesory::wheel: return getWheel(pCar);
        case eAccesory::upgradeKit: return getUpgrades(pCar);
        default: return 0;
    }
}
