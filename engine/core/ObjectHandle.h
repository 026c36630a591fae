#pragma once
#include <cstdint>

namespace engine {

/// A slot in the object table plus the generation the slot had when the handle was taken. A handle
/// whose generation no longer matches names an object that has been destroyed.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 never names a live object

    bool IsNull() const { return generation == 0; }
    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

}  // namespace engine
