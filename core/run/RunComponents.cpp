/*
 * Enters Game in the engine's type registry under the name "Game".
 */
#include "core/run/RunComponents.h"

#include "core/run/Game.h"
#include "engine/core/TypeRegistry.h"

void RunComponents::Register() { engine::TypeRegistry::Register<Game>("Game"); }
