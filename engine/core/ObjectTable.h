#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ObjectHandle.h"

namespace engine {

class Object;

/// Process-wide table of live engine objects behind every `Ref<T>` and `ObjectHandle`.
///
/// Slots are reused, but each reuse bumps the slot's generation, so an old handle never resolves to
/// the new occupant. Main thread only, like the rest of the object model.
class ObjectTable {
public:
    /// Takes a slot for `object`.
    static ObjectHandle Register(Object* object);
    /// Frees the slot; every handle to it reads as null from now on.
    static void Release(ObjectHandle handle);
    /// The live object behind `handle`, or null.
    static Object* Resolve(ObjectHandle handle) {
        auto& slots = Slots();
        if (handle.index >= slots.size()) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    /// Number of live objects (leak checks in tests).
    static std::size_t LiveCount();
    /// Counts frees and destroy requests. While it holds still, every object that was alive and not
    /// marked for destruction still is, so a holder of many handles need not resolve them again.
    static std::uint64_t LifeChanges() { return _lifeChanges; }
    /// An object was marked for destruction (it stays in the table until it is freed).
    static void NoteDestroyRequested() { ++_lifeChanges; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Constant-initialised (an empty vector needs no constructor run), so it is ready before any
    // static object registers, and reading it costs no guard: every handle resolves through it.
    static inline std::vector<Slot> _slots;
    static inline std::uint64_t _lifeChanges = 0;
    static std::vector<Slot>& Slots() { return _slots; }
};

}  // namespace engine
