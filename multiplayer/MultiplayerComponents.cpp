#include "multiplayer/MultiplayerComponents.h"

#include "engine/core/TypeRegistry.h"
#include "multiplayer/PlayersManager.h"

void MultiplayerComponents::Register() { engine::TypeRegistry::Register<PlayersManager>("PlayersManager"); }
