#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class WayPoint;
namespace engine {
template <class T> class TypeBuilder;
}

/// A place a spawn zone may put a traffic car, with the waypoint it drives to first. A point that was
/// tested or used stays locked for 3 s.
class IaSpawnPoint : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<IaSpawnPoint>& type);

    /// The first waypoint's transform, or null.
    engine::Transform* getWaypoint() const;
    bool SpawnerUsed() const { return _SpawnerUsed; }
    void SetSpawnerUsed(bool used) { _SpawnerUsed = used; }

    engine::Ref<WayPoint> _objectiveWaypoint;
    bool _SpawnerUsed = false;
    float _usedTime = 0.0f;

protected:
    void Update() override;
};
