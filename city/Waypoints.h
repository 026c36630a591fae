#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A node of the older pedestrians' paths: the nodes before and after it and a side link, any of
/// which may be missing. No scene of the game holds one.
class Waypoints : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Waypoints>& type);

    engine::Ref<Waypoints> previousWaypont;
    engine::Ref<Waypoints> nextWaypoint;
    engine::Ref<Waypoints> link;

    /// The node's own position.
    engine::Vector3 getPosition() const;
};
