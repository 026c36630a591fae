#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// One node of the boats' route; each names its successor.
class ShipsWaypoints : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShipsWaypoints>& type);

    /// The next node of the route, or null where the route ends.
    ShipsWaypoints* getNextWaypoint() const { return _nextWaypoint.Get(); }

    engine::Ref<ShipsWaypoints> _nextWaypoint;
};
