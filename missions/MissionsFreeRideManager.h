#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "missions/IMinimapAccessPoints.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Places the access points of the free-ride event missions (drift, bills, velocity) of the current
/// draw and keeps them for the whole process: one manager lives across scene loads (a later copy
/// removes itself), creates the points in the first in-game scene that starts in free ride with a
/// rewarded video ready, and hides them during missions.
class MissionsFreeRideManager : public engine::Component, public IMinimapAccessPoints {
public:
    static void Reflect(engine::TypeBuilder<MissionsFreeRideManager>& type);

    /// The living manager, or null.
    static MissionsFreeRideManager* Instance();

    /// Shows the access points in free ride and hides them otherwise (the run controller calls it
    /// at every run set-up).
    void reactiveMissionsAccess();
    /// Creates one access point per mission of the free-ride draw, replacing any earlier set.
    void activeMissionsAccessPoints();
    const std::vector<engine::Vector3>& getAccessPositions() const { return _accessPositions; }
    /// The access points' objects (live ones only).
    std::vector<engine::GameObject*> AccessEvents() const;

    std::vector<engine::Vector3> AccessPositions() const override { return _accessPositions; }

    int _HoursToMissionsRotation = 1;
    // The access templates of the three kinds (paths under assets/).
    std::string _accessDriftPrefab;
    std::string _accessBillsPrefab;
    std::string _accessVelocityPrefab;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Vector3> _accessPositions;
    std::vector<engine::Ref<engine::GameObject>> _accessEvents;
    bool _duplicate = false;
};
