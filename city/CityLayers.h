#pragma once
#include <cstdint>
#include <string_view>

// Physics layers and tags the city and its traffic rely on. The layers are ours to choose (the
// traffic cars' sensing mask is built from them); the tags are the names the game looks up.
namespace CityLayers {

constexpr int kDefault = 0;        ///< buildings, walls, ground
constexpr int kTrafficCars = 8;    ///< the pooled traffic cars
constexpr int kPlayerCar = 9;      ///< the player's car (and race opponents)
constexpr int kCrossings = 10;     ///< crossing triggers carrying a TrafficLightsHandler
constexpr int kParked = 11;        ///< parked cars and barriers (tag "ParkCollider")
/// Triggers riding on a car (the player's traffic detector): off the sensing layers, so the
/// traffic's rays never take a car's detector for a car.
constexpr int kCarSensors = 12;
/// The GPS corners' triggers: off the sensing layers, so the traffic never sees them.
constexpr int kGpsCorners = 13;
/// Pedestrian bodies: their capsule triggers and, once hit, their limbs.
constexpr int kPedestrians = 14;
/// The police cars (tag "Police": the player's tag "Car" is what pedestrians, speed cameras and
/// gifts react to).
constexpr int kPolice = 15;
/// The triggers of the city's small objects (speed cameras): off the sensing layers, so the
/// traffic's rays pass through them.
constexpr int kCityObjects = 16;

constexpr std::uint32_t Bit(int layer) { return 1u << layer; }
/// What the traffic cars' sensing rays see: other traffic cars, the player car, crossing triggers,
/// parked cars and the police (buildings are left to the wall check, which looks at every layer).
constexpr std::uint32_t kTrafficSensing = Bit(kTrafficCars) | Bit(kPlayerCar) | Bit(kCrossings) | Bit(kParked) | Bit(kPolice);

}  // namespace CityLayers

namespace CityTags {
constexpr std::string_view kCar = "Car";
constexpr std::string_view kAI = "AI";
constexpr std::string_view kCity = "City";
constexpr std::string_view kParkCollider = "ParkCollider";
constexpr std::string_view kPolice = "Police";
constexpr std::string_view kPedestrian = "Pedestrian";
}  // namespace CityTags
