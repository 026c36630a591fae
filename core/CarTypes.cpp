/*
 * Turns an eCar value into text through a table with one entry for each value from 0 to 46, with
 * the plain number as the fallback.
 */
#include "core/CarTypes.h"

#include <array>
#include <string_view>

namespace {

// Indexed by the enumeration value; empty entries are the retired slots.
constexpr std::array<std::string_view, kCarCount> kCarNames = {
    "carGolf",          "carBeetle",      "carPanda",        "carClio",          "carCorolla",
    "carAstonMartin",   "carPorsche911",  "carFerrariF40",   "carCountach",      "carCamaro",
    "carMustang",       "carCorvette",    "carF150",         "carWrangler",      "carLandCruiser",
    "carHummer",        "carCivic",       "carSupra",        "carDodgeCharger",  "carChallenger",
    "carSkyline",       "carRX7",         "carImpreza",      "carBmwM3",         "carAudiR8",
    "carMercedesGTR",   "carMcLarenP1",   "carZonda",        "carAgera",         "",
    "",                 "carPolice",      "carTaxi",         "carAmbulance",     "carFireTruck",
    "carMercedesTruck", "carTowTruck",    "carBus",          "carMonsterTruck",  "carMissileLauncher",
    "carHovercraft",    "carMiniCooper",  "carBugattiVeyron", "carDeLorean",     "carFlyingCar",
    "carTeslaRoadster", "carGoKart",
};

}  // namespace

std::string eCarName(eCar car) {
    const int value = static_cast<int>(car);
    // Tested first because max equals kCarCount, so the range check below would reject it and the
    // result would be "47".
    if (car == eCar::max) return "max";
    // The range check must come before the lookup, since it guards the array index; 29 passes it
    // but finds an empty entry and ends as "29".
    if (IsValidCar(value) && !kCarNames[static_cast<size_t>(value)].empty())
        return std::string(kCarNames[static_cast<size_t>(value)]);
    return std::to_string(value);
}
