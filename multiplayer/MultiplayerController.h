#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The game-side centre of a local-network match: whether a match runs, whether this device is its
/// server, and the send operation the rest of the game hands its messages to.
///
/// The first controller registers when it wakes and a later copy destroys its own object; when none
/// has registered, the first one found in the loaded scenes is taken.
class MultiplayerController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MultiplayerController>& type);

    /// The registered controller, else the first found in the loaded scenes (then registered); null
    /// when no scene has one.
    static MultiplayerController* Instance();

    /// True while a local-network match is being created, joined or played.
    bool IsMultiplayerGame() const { return _isMultiplayerGame; }
    bool IsServer() const { return _isServer; }
    void SetIsServer(bool isServer) { _isServer = isServer; }
    bool UseGPS() const { return _useGPS; }

    /// Takes one text message for the other players. No game-side message is sent over the match's
    /// transport yet: the message is dropped.
    void SendPacket(const std::string& message);

    /// Set in the scene: the lobby neither prefills nor passes a server address.
    bool _useGPS = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Register();

    bool _isMultiplayerGame = false;
    bool _isServer = false;
    bool _registered = false;
};
