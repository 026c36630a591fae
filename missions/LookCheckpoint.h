#pragma once
#include <array>

#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "vehicle/ArrowRotAndPos.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine
class Mission;

/// The 3D guidance arrow's brain, on the holder that floats over the player's car. From the end of
/// the count-down it picks, every second, the one of eight compass points that lies closest in angle
/// to the objective, and every frame points the arrow at it (at the objective itself within 50 m, or
/// at a park target). It stops when the run controller says the mission has ended or restarts.
class LookCheckpoint : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LookCheckpoint>& type);

    /// Set by the run controller when a mission ends or restarts; cleared when the next run starts.
    static inline bool hasEnd = false;
    /// Within this distance of the objective the arrow points straight at it, metres.
    static constexpr float kNearObjective = 50.0f;

    /// The compass point (order north, east, south, west, north-east, north-west, south-east,
    /// south-west) closest in angle to the objective as seen from the car; the first of equals.
    static int BestCompassPoint(const std::array<engine::Vector3, 8>& points, const engine::Vector3& car,
                                const engine::Vector3& objective);
    /// True for the mission types without the arrow.
    static bool NotUsedIn(eMission type);

    /// Starts pointing (the count-down has ended).
    void Initiate();
    /// Switches the arrow off.
    void DeactiveArrow();
    /// Where the arrow points this frame.
    engine::Vector3 Target() const;

    engine::Ref<ArrowRotAndPos> arrowRotAndPos;
    float speed = 1.0f;
    /// How far above the car's origin the arrow floats, metres.
    float height = 2.6f;

    bool Active() const { return active; }
    int Direction() const { return direction; }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    Mission* RunMission() const;
    eMission MissionType() const;
    void ChooseDirection();
    void PlaceOverCar();
    void Point();
    engine::Routine DirectionRoutine();

    bool active = false;
    int direction = 0;
    engine::Vector3 vDirection{0.0f};
    engine::Ref<engine::Transform> _car;
    bool hasAddListener = false;
    bool initialization_complete = false;
    engine::RoutineHandle _routine{};
};
