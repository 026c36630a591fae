/*
 * Keeps the list of players for a match and translates between a player and its "P" text message.
 * Players are told apart by network id: the local player and received ones both go through
 * AddPlayer, which updates a matching record instead of adding a second one. The one registered
 * manager is held in g_instance, which Awake, OnDestroy and Instance() share.
 */
#include "multiplayer/PlayersManager.h"

#include <charconv>

#include <fmt/format.h>

#include "core/Configuration.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace {
engine::Ref<PlayersManager> g_instance;

// A whole decimal number filling the whole text; none otherwise (a peer's datagram is outside input).
bool ParseInt(const std::string& text, int& out) {
    // from_chars stops at the first character that does not fit, so "12a" leaves ptr short of end
    // and is refused. A number too large for int is refused through ec, while "-3" passes.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}
}  // namespace

void PlayersManager::Reflect(engine::TypeBuilder<PlayersManager>&) {}

PlayersManager* PlayersManager::Instance() {
    if (PlayersManager* registered = g_instance.Get()) return registered;
    PlayersManager* found = engine::GameObject::FindObjectOfType<PlayersManager>();
    if (!found) return nullptr;
    // Registered here without waiting for its Awake, which later accepts it because the registered
    // manager is then itself.
    g_instance = found;
    engine::Object::DontDestroyOnLoad(found->gameObject());
    return found;
}

void PlayersManager::Awake() {
    if (PlayersManager* registered = g_instance.Get(); registered && registered != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    g_instance = this;
}

void PlayersManager::OnDestroy() {
    // A duplicate being destroyed must not clear the registration of the manager that stays.
    if (g_instance.Get() == this) g_instance = nullptr;
}

void PlayersManager::CreateLocalPlayer() {
    const CarConfigurations& car = Configuration::Instance().Car;
    const eCar type = car.getCar();
    // When this updates an existing record, its id goes back to "0" as well.
    AddPlayer(Player("0", type, car.getPaint(type), car.getWheel(type), car.getSpoiler(type), car.getExhaust(type),
                     true, ""));
}

bool PlayersManager::AddPlayer(const Player& player) {
    bool matched = false;
    for (Player& known : _players) {
        if (known.NetworkId() != player.NetworkId()) continue;
        known.SetId(player.Id());
        known.SetCarType(player.CarType());
        known.SetPaintIndex(player.PaintIndex());
        known.SetWheelIndex(player.WheelIndex());
        known.SetSpoilerIndex(player.SpoilerIndex());
        known.SetExhaustIndex(player.ExhaustIndex());
        matched = true;
    }
    if (matched) return false;
    _players.push_back(player);
    return true;
}

bool PlayersManager::CreateReceivedPlayer(const std::vector<std::string>& fields) {
    if (fields.size() < 8) {
        engine::Log::Warning(fmt::format("PlayersManager: a player message with {} fields is refused", fields.size()));
        return false;
    }
    // Fields 2 to 6 land in numbers[0] to numbers[4] as car, paint, wheel, spoiler and exhaust.
    // All five are read before AddPlayer runs, so a bad last field leaves the list as it was.
    int numbers[5] = {};
    for (int i = 0; i < 5; ++i) {
        if (!ParseInt(fields[static_cast<std::size_t>(i) + 2], numbers[i])) {
            engine::Log::Warning(fmt::format("PlayersManager: a player message field \"{}\" is not a number",
                                             fields[static_cast<std::size_t>(i) + 2]));
            return false;
        }
    }
    // Must come before the cast to eCar below, which would accept any number.
    if (!IsValidCar(numbers[0])) {
        engine::Log::Warning(fmt::format("PlayersManager: a player message names no car ({})", numbers[0]));
        return false;
    }
    // The last message of a datagram carries the datagram's zero padding in this field; the id is
    // the text before it, so the player still matches its record.
    std::string networkId = fields[7];
    if (auto zero = networkId.find('\0'); zero != std::string::npos) networkId.resize(zero);
    return AddPlayer(Player(fields[1], static_cast<eCar>(numbers[0]), numbers[1], numbers[2], numbers[3], numbers[4],
                            false, std::move(networkId)));
}

// The order is the one CreateReceivedPlayer reads back by index: id "5", car 0, keys 1, 2, 3, 4
// and network id "ab" give "P/5/0/1/2/3/4/ab".
std::string PlayersManager::CreateMessage(const Player& player) {
    return fmt::format("P/{}/{}/{}/{}/{}/{}/{}", player.Id(), static_cast<int>(player.CarType()), player.PaintIndex(),
                       player.WheelIndex(), player.SpoilerIndex(), player.ExhaustIndex(), player.NetworkId());
}
