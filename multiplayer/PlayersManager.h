#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "multiplayer/Player.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The players of a match, in the order they joined: one `Player` each. The run controller spawns
/// one car per player for every run, so in single player the list holds only the local player.
/// It also builds and reads the protocol's player message "P".
///
/// Kept for the whole process: the first manager registers itself when it wakes and a later one
/// destroys its own object; when none has registered, the first one found in the loaded scenes is
/// taken and kept across scene changes.
class PlayersManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlayersManager>& type);

    /// The registered manager; null when no scene has one.
    static PlayersManager* Instance();

    /// Adds (or, while it has no network id yet, updates in place) the local player from the saved
    /// car configuration: the selected car and that car's paint, wheel, spoiler and exhaust keys.
    void CreateLocalPlayer();
    /// Every player with the new player's network id takes its id, car and keys (its own local flag
    /// and network id stay); only when none matched is the new player appended. True when appended.
    bool AddPlayer(const Player& player);
    /// A player from the fields of a "P" message ("P", id, car, paint, wheel, spoiler, exhaust,
    /// network id), not local, passed to AddPlayer. A message that is short, carries a field that is
    /// not a whole number or names no car is refused (false, logged) and changes nothing.
    bool CreateReceivedPlayer(const std::vector<std::string>& fields);
    /// "P/id/car/paint/wheel/spoiler/exhaust/networkId", numbers in decimal, no closing "/".
    static std::string CreateMessage(const Player& player);

    std::vector<Player>& Players() { return _players; }
    const std::vector<Player>& Players() const { return _players; }
    void SetPlayers(std::vector<Player> players) { _players = std::move(players); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Player> _players;
};
