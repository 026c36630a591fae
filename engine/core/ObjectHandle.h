#pragma once
#include <cstdint>
#include <functional>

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

/// Handles (and so Refs, through their handle()) can key hash maps.
template <>
struct std::hash<engine::ObjectHandle> {
    std::size_t operator()(const engine::ObjectHandle& h) const noexcept {
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(h.generation) << 32) | h.index);
    }
};
