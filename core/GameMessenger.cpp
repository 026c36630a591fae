/*
 * Maps an event kind to a string key and passes the call on to one shared dispatcher. Broadcasting
 * and adding a handler first go through the shape check, which logs a mismatch and stops it before
 * the dispatcher is reached. Removing with the wrong shape just returns false, with no log line
 * from here.
 */
#include "core/GameMessenger.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace {
// Indexed by the enumerator's number, so the order must match GameMessageType; a missing entry
// would still compile, as an empty key that CheckShape treats as unknown.
constexpr std::array<std::string_view, kGameMessageTypeCount> kKeys = {
    "radar",           "pedestrian",      "lamppost",       "ramp",          "UpdateCrash",
    "UpdateDrift",     "UpdateHangTime",  "UpdateOverTake", "distance",      "over180",
    "ExitIngame",      "swimmingCar",     "firstMission",   "noDamageMission", "crashIACars20",
    "destroyCar",      "acceptramp",      "acceptradar",    "cancelramp",    "cancelradar",
    "GameInitialized", "GameFinished",    "GamePaused",     "GameUnpaused",  "CarLoaded",
    "ControlsLoaded",  "CountDownBegins", "CountDownEnds",  "SecretObjectClaim", "RewardEventFreeRide",
    "QuestCompleted",
};
}  // namespace

bool GameMessenger::CarriesValue(GameMessageType type) {
    const int value = static_cast<int>(type);
    return (value >= 0 && value <= 9) || type == GameMessageType::SecretObjectClaim ||
           type == GameMessageType::QuestCompleted;
}

std::string_view GameMessenger::Key(GameMessageType type) {
    const int value = static_cast<int>(type);
    if (value < 0 || value >= kGameMessageTypeCount) return {};
    return kKeys[static_cast<std::size_t>(value)];
}

engine::Dispatcher& GameMessenger::Table() {
    // Built on first use, so handlers added during static initialisation find it ready.
    static engine::Dispatcher table;
    return table;
}

bool GameMessenger::CheckShape(GameMessageType type, bool withValue, std::string_view action) {
    // Checked first because CarriesValue is also false for a value such as 31, which would
    // otherwise pass as an event without argument.
    if (Key(type).empty()) {
        engine::Log::Error(fmt::format("GameMessenger: {} refused for unknown event kind {}", action, static_cast<int>(type)));
        return false;
    }
    if (CarriesValue(type) == withValue) return true;
    engine::Log::Error(fmt::format("GameMessenger: {} refused for {}: it is an event {}", action, Key(type),
                                   CarriesValue(type) ? "with an integer" : "without an argument"));
    return false;
}

void GameMessenger::Broadcast(GameMessageType type) {
    if (CheckShape(type, false, "broadcast")) Table().Broadcast(Key(type));
}

void GameMessenger::Broadcast(GameMessageType type, int value) {
    if (CheckShape(type, true, "broadcast")) Table().Broadcast(Key(type), value);
}

int GameMessenger::ListenerCount(GameMessageType type) {
    return Key(type).empty() ? 0 : Table().ListenerCount(Key(type));
}
