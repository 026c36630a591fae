#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "missions/CarsPosition.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;
class IngameTopBar;
class WayPointSettings;

/// The live standings of a race or drag race. It sits among the race mission's children; its own
/// children are the route points every car must come near in order. Once the count-down is over it
/// counts the points each car reaches, ranks any car against the others and, in a circuit race,
/// lights the top bar's wrong-way sign when the player drives against the route.
class CarsPositionWayPoints : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CarsPositionWayPoints>& type);
    /// The wrong-way sign shows below this dot product of the car's and the route's directions.
    static constexpr float kWrongWayDot = -0.2f;

    /// Registers a car heading for point 0 on its first lap.
    void addCar(CarController* car, bool isPlayerCar);
    /// The standing of the first car registered as the player's (1 = leading); 1 without one.
    int getPlayerPosition() const;
    /// The standing of the car with that text id; in a drag race measured against the first point.
    int getCarPosition(const std::string& id) const;
    /// The route point at `index`; null past the end.
    engine::Transform* GetNextWaypoint(int index) const;
    /// Collects the route points (every direct child's WayPointSettings, in order) into new lists.
    void createWaypointsList();

    const std::vector<CarsPosition>& CarList() const { return _carList; }
    const std::vector<engine::Ref<WayPointSettings>>& Waypoints() const { return _waypoints; }
    bool RaceStart() const { return raceStart; }
    /// The route point the wrong-way check last took as nearest to the player; null before.
    WayPointSettings* NearestToPlayer() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnCountDownEnds();
    void CheckWrongWay(const CarsPosition& player);
    void Advance(CarsPosition& entry);
    int StandingOf(const CarsPosition& entry, const engine::Vector3& reference) const;
    WayPointSettings* PointAt(int index) const;
    bool IsRace() const;
    bool IsDragRace() const;

    std::vector<engine::Ref<WayPointSettings>> _waypoints;
    engine::Ref<IngameTopBar> _ingameTopBar;
    engine::Ref<WayPointSettings> wps;
    std::vector<CarsPosition> _carList;
    bool _listsCreated = false;
    bool raceStart = false;
    engine::Vector3 waypointPos{0.0f};
    bool _listening = false;
};
