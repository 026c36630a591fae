/*
 * Binds the two match components to the type names by which the engine's registry knows them.
 */
#include "multiplayer/MultiplayerComponents.h"

#include "engine/core/TypeRegistry.h"
#include "multiplayer/MultiplayerController.h"
#include "multiplayer/PlayersManager.h"

void MultiplayerComponents::Register() {
    engine::TypeRegistry::Register<PlayersManager>("PlayersManager");
    engine::TypeRegistry::Register<MultiplayerController>("MultiplayerController");
}
