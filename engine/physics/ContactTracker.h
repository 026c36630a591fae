#pragma once
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

class btDispatcher;

namespace engine {

/// Turns Bullet's contact manifolds into enter / stay / exit pairs by comparing each step with the
/// one before. Pairs are keyed by body creation numbers and shape indices, so the order of the
/// reports is the same on every run.
class ContactTracker {
public:
    /// Reads the manifolds after a step and rebuilds the list of pairs.
    void update(btDispatcher& dispatcher);
    /// Pairs of the last step: every touching pair (Enter or Stay) and every pair that stopped (Exit).
    const std::vector<ContactPair>& pairs() const { return _pairs; }
    /// Forgets a body that is being destroyed: no exit is reported for it, and the pointers to it in
    /// the last step's list become null so that code still walking the list can skip them.
    void forget(const PhysicsBody* body);
    void clear();

private:
    using Key = std::tuple<std::uint32_t, int, std::uint32_t, int>;
    struct Live {
        PhysicsBody* a;
        PhysicsBody* b;
        bool trigger;
    };
    std::map<Key, Live> _live;
    std::vector<ContactPair> _pairs;
};

}  // namespace engine
