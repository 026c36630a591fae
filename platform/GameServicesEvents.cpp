/*
 * Forwards event counts to the game services for a signed-in player.
 */
#include "platform/GameServicesEvents.h"

#include "platform/SocialPlatformHandler.h"

void GameServicesEvents::IncrementEvent(const std::string& id, int quantity) {
    // The cast below needs a positive quantity: -1 would turn into 4294967295.
    if (quantity <= 0 || !_handler.Logued()) return;
    _handler.services().IncrementEvent(id, static_cast<std::uint32_t>(quantity));
}

void GameServicesEvents::ShowAllQuestsUI2() { (void)_handler.Logued(); }
