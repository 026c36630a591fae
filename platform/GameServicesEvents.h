#pragma once
#include <string>

class SocialPlatformHandler;

/// The platform's event counters (nothing in the game counts events yet).
class GameServicesEvents {
public:
    explicit GameServicesEvents(SocialPlatformHandler& handler) : _handler(handler) {}
    /// Adds `quantity` to counter `id` when it is above 0 and the player is signed in.
    void IncrementEvent(const std::string& id, int quantity);
    /// Reads the sign-in state only; the quests screen of the platform is not used.
    void ShowAllQuestsUI2();

private:
    SocialPlatformHandler& _handler;
};
