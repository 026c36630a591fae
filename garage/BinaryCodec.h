#pragma once
// The store's inventory bytes use the cloud save's codec, which lives with the player's state.
#include "core/BinaryCodec.h"

namespace KvLib::Store {
using ::BinaryReader;
using ::BinaryWriter;
}  // namespace KvLib::Store
