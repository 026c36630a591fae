/*
 * Hands out table slots and recycles freed ones, advancing a slot's generation on release so that
 * older handles stop matching.
 */
#include "engine/core/ObjectTable.h"

namespace engine {
namespace {
std::vector<std::uint32_t> g_free;
std::size_t g_live = 0;
}  // namespace

ObjectHandle ObjectTable::Register(Object* object) {
    auto& slots = Slots();
    std::uint32_t index;
    if (!g_free.empty()) {
        index = g_free.back();
        g_free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    ++g_live;
    return {index, slots[index].generation};
}

void ObjectTable::Release(ObjectHandle handle) {
    auto& slots = Slots();
    // A repeated release fails the generation test, which keeps an index from entering the free
    // list twice.
    if (handle.index >= slots.size() || slots[handle.index].generation != handle.generation) return;
    Slot& slot = slots[handle.index];
    slot.object = nullptr;
    // Generation 0 is the null handle's; skip it when the counter wraps.
    if (++slot.generation == 0) slot.generation = 1;
    // The last index freed is reused first: after {3, 1} is released, the next Register returns
    // {3, 2}, while {3, 1} resolves to null.
    g_free.push_back(handle.index);
    --g_live;
    ++_lifeChanges;
}

std::size_t ObjectTable::LiveCount() { return g_live; }

}  // namespace engine
