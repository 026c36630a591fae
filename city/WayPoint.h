#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A node of the road graph that the traffic cars drive along; each names its successors.
class WayPoint : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<WayPoint>& type);

    /// The transform of a uniformly random successor, or null for a node without one.
    engine::Transform* GetNextWaypoint() const;

    std::vector<engine::Ref<WayPoint>> _PossibleNexts;
    engine::Color _ConectionColor{0.0f, 1.0f, 1.0f, 1.0f};
    bool _DebugDraw = true;
};
