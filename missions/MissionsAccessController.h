#pragma once
#include <vector>

#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}
class AccessMissionIngame;
class MissionsAccessPoint;

/// The group of the numbered modes' access points of the city: at its start it binds each child
/// point to the in-game access popup, and it answers where a mode's point stands.
class MissionsAccessController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MissionsAccessController>& type);

    /// A point registers itself when it starts.
    void addAccessPoints(MissionsAccessPoint* point);
    /// Switches every registered point on and lets it choose its mission again.
    void repositionAccessPoints();
    /// The child points taken at the start.
    const std::vector<engine::Ref<MissionsAccessPoint>>& getMissionsAccessPoints() const { return _missionsAccessPoints; }
    /// The first registered point of `mode`, or null.
    engine::Transform* getMissionAccesPosition(eMission mode) const;
    AccessMissionIngame* Popup() const { return _accessMissionIngame.Get(); }

    /// The popup; when the template leaves it empty, the scene's one is taken at the start (the
    /// city and the in-game interface are separate documents).
    engine::Ref<AccessMissionIngame> _accessMissionIngame;

protected:
    void Start() override;

private:
    std::vector<engine::Ref<MissionsAccessPoint>> _missionsAccessPoints;
    std::vector<engine::Ref<MissionsAccessPoint>> _accessPoints;
};
