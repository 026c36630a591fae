#pragma once
#include <string>

// The car models and what can be fitted to them. The integer values are stored in settings and data
// files, so they never change; the member names too, because legacy keys ("CU" + name) and the
// coin store's product ids are built from them.

/// A car model. Values 29 and 30 are retired slots without a name; `max` means "no car".
enum class eCar : int {
    carGolf = 0,
    carBeetle = 1,
    carPanda = 2,
    carClio = 3,
    carCorolla = 4,
    carAstonMartin = 5,
    carPorsche911 = 6,
    carFerrariF40 = 7,
    carCountach = 8,
    carCamaro = 9,
    carMustang = 10,
    carCorvette = 11,
    carF150 = 12,
    carWrangler = 13,
    carLandCruiser = 14,
    carHummer = 15,
    carCivic = 16,
    carSupra = 17,
    carDodgeCharger = 18,
    carChallenger = 19,
    carSkyline = 20,
    carRX7 = 21,
    carImpreza = 22,
    carBmwM3 = 23,
    carAudiR8 = 24,
    carMercedesGTR = 25,
    carMcLarenP1 = 26,
    carZonda = 27,
    carAgera = 28,
    carPolice = 31,
    carTaxi = 32,
    carAmbulance = 33,
    carFireTruck = 34,
    carMercedesTruck = 35,
    carTowTruck = 36,
    carBus = 37,
    carMonsterTruck = 38,
    carMissileLauncher = 39,
    carHovercraft = 40,
    carMiniCooper = 41,
    carBugattiVeyron = 42,
    carDeLorean = 43,
    carFlyingCar = 44,
    carTeslaRoadster = 45,
    carGoKart = 46,
    max = 47,
};

/// Number of car slots (0 to 46).
inline constexpr int kCarCount = static_cast<int>(eCar::max);

/// The member name of `car` ("carGolf"); the decimal number for a slot without a name (29, 30) or a
/// value outside the enumeration.
std::string eCarName(eCar car);

/// True for the values 0 to 46.
inline bool IsValidCar(int value) { return value >= 0 && value < kCarCount; }

/// A kind of fitted item. The number is written into the per-car gift lists.
enum class eAccesory : int { paint = 0, spoiler = 1, exhaust = 2, wheel = 3, upgradeKit = 4, none = 5 };

/// An upgrade kind; a single flag so the legacy masks can hold several.
enum class eUpgradeIndex : int { UpgradeSpeed = 1, UpgradeAcceleration = 2, UpgradeGrip = 4, UpgradeRace = 8 };

/// An upgrade level.
enum class eUpgradeLevel : int { BaseLevel = 0, Level1 = 1, Level2 = 2, Level3 = 3 };
