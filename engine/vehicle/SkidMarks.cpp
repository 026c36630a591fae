/*
 * Stores skid marks in a ring that overwrites the oldest once full. Marks link backwards by slot
 * index, so reusing a slot must first cut the links that point to it. Two side arrays, kept
 * parallel to the marks, find those links without a full scan in the usual case.
 */
#include "engine/vehicle/SkidMarks.h"

#include <algorithm>

namespace engine {

// At least one slot, since add() takes the index modulo the capacity.
SkidMarks::SkidMarks(std::size_t capacity) : _capacity(std::max<std::size_t>(capacity, 1)) { _marks.reserve(_capacity); }

int SkidMarks::add(const glm::vec3& position, const glm::vec3& normal, float width, float intensity, int previous) {
    SkidMark m{position, normal, width, std::clamp(intensity, 0.0f, 1.0f), previous};
    const std::size_t index = _next;
    // A trail whose previous mark was just overwritten starts afresh rather than joining a stranger.
    if (previous >= 0 && static_cast<std::size_t>(previous) == index) m.previous = -1;
    if (_marks.size() < _capacity) {
        _marks.push_back(m);
        _follower.push_back(-1);
        _manyFollowers.push_back(false);
    } else {
        // Any mark that continued the overwritten slot now starts its own trail.
        if (_manyFollowers[index]) {
            // Only the latest follower is remembered, so a slot that several marks continued needs
            // the full scan.
            for (std::size_t i = 0; i < _marks.size(); ++i)
                if (i != index && _marks[i].previous == static_cast<int>(index)) _marks[i].previous = -1;
        } else if (const int f = _follower[index]; f >= 0 && static_cast<std::size_t>(f) != index &&
                                                    _marks[static_cast<std::size_t>(f)].previous == static_cast<int>(index)) {
            _marks[static_cast<std::size_t>(f)].previous = -1;
        }
        _marks[index] = m;
        _follower[index] = -1;
        _manyFollowers[index] = false;
    }
    if (m.previous >= 0) {
        const auto p = static_cast<std::size_t>(m.previous);
        if (p < _follower.size()) {
            const int f = _follower[p];
            // The remembered follower counts only if it still links back here; its slot may have
            // been reused since.
            if (f >= 0 && static_cast<std::size_t>(f) != index && _marks[static_cast<std::size_t>(f)].previous == m.previous)
                _manyFollowers[p] = true;
            _follower[p] = static_cast<int>(index);
        }
    }
    // With capacity 3 the fourth mark lands in slot 0 again.
    _next = (_next + 1) % _capacity;
    ++_added;
    return static_cast<int>(index);
}

// Indices returned earlier mean nothing after this, so trails must restart with a negative
// `previous`.
void SkidMarks::clear() {
    _marks.clear();
    _follower.clear();
    _manyFollowers.clear();
    _next = 0;
    _added = 0;
}

}  // namespace engine
