#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ShipsWaypoints;
namespace engine {
template <class T> class TypeBuilder;
}

/// A boat sailing its route: it turns toward the next node at a rate that grows with its speed,
/// keeps its keel level, moves forward at `_velocity` m/s, and within 55 m of the node aims at the
/// one after. A node without a successor ends the voyage.
class Ships : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Ships>& type);

    /// Puts the boat on `node` (its local position, as the nodes share the boats' parent), aimed at
    /// the node's successor, and sets it sailing.
    void StartAt(ShipsWaypoints& node);
    bool isActive() const { return _isActive; }
    /// Whether it is under way (active with a node ahead).
    bool sailing() const { return _sailing; }
    ShipsWaypoints* nextWaypoint() const { return _nextWaypoint.Get(); }

    /// Closer than this to its next node a boat aims at the one after.
    static constexpr float kSwitchDistance = 55.0f;

    float _velocity = 8.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<ShipsWaypoints> _nextWaypoint;
    bool _isActive = false;
    bool _sailing = false;
};
