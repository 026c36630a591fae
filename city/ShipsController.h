#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Ships;
class ShipsWaypoints;
namespace engine {
class GameObject;
class Random;
template <class T> class TypeBuilder;
}  // namespace engine

/// Starts the port's boats: each at a random node of the route below `_waypointsContainer`, no two
/// at the same node. With more boats than nodes the boats left over stay where they are.
class ShipsController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShipsController>& type);

    std::vector<engine::Ref<Ships>> _ships;
    engine::Ref<engine::GameObject> _waypointsContainer;

    /// The start nodes' own source: the traffic's (the global one) keeps its sequence.
    static engine::Random& Draws();

protected:
    void OnEnable() override;

private:
    std::vector<engine::Ref<ShipsWaypoints>> _shipsWaypoints;
    bool _started = false;
};
