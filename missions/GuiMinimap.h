#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "vehicle/BaseIngameUIComponent.h"

namespace engine {
class GameObject;
class Polyline;
class RawImage;
class RectTransform;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;
class Mission;
class MissionScriptable;

/// The HUD's round minimap: the city map scrolls under a fixed player arrow and turns with the
/// camera; icons show the objective, the free-ride access points, the numbered missions' start
/// points, the speed cameras, the race opponents, the bills car, the compass letters and a race's
/// route. Icons outside the window are pinned to its rim, on the line towards where they would be.
///
/// Every offset and scale comes from the city description's one world-to-map formula: the HUD
/// generator writes them into the template from the description's minimap block.
class GuiMinimap : public BaseIngameUIComponent {
public:
    static void Reflect(engine::TypeBuilder<GuiMinimap>& type);

    /// Where an icon goes out of sight before its mission starts.
    static constexpr float kOutOfSight = 1000.0f;

    void ShowPause() override {}
    void HidePause() override {}
    /// Starts the minimap for the run that has just been set up.
    void GameInitialized() override;
    /// Stops it.
    void GameFinished() override { _initialized = false; }
    void CarInitialized() override {}
    void ControlsInitialized() override {}

    /// Rebuilds the speed-camera icons from the cameras still active (one has just paid).
    void removeRadar();

    // Delayed set-up steps (run by name, as the scene's other delayed calls are).
    void createMissionFreeridePoints();
    void createMissionsPoints();
    void createRadarPoints();
    void InstantiateIaCars();

    /// Places `icon` (a child of the icon holder) at world point `p` and pins it to the rim.
    void PlaceAndPin(engine::Transform& icon, const engine::Vector3& p, float depth = -0.1f);
    /// Where a point of `rect`'s own frame lies in the window's frame (centre 0, canvas units).
    glm::vec2 ToWindow(const engine::Transform& rect, glm::vec2 local) const;
    /// The inverse of ToWindow.
    glm::vec2 FromWindow(const engine::Transform& rect, glm::vec2 window) const;

    bool Initialized() const { return _initialized; }
    bool Created() const { return _created; }
    bool ReadyToUpdate() const { return readyToUpdate; }
    const std::vector<engine::Ref<engine::GameObject>>& Radares() const { return _radares; }
    const std::vector<engine::Vector3>& RadaresPosition() const { return _radaresPosition; }
    const std::vector<engine::Ref<engine::GameObject>>& IaCarSprites() const { return _iaCarSprite; }
    const std::vector<engine::Ref<engine::GameObject>>& FreerideAccess() const { return _missionFreerideAccess; }
    engine::GameObject* BillsCarIcon() const { return _billsCar.Get(); }

    /// The race route's points from its waypoints: each kept point at least 5 m (strictly more)
    /// from the last kept one, starting 10 m ahead of waypoint 0, closing on waypoint 0; in the
    /// line's units (`escala` x (x + despX, z + despY)).
    static std::vector<glm::vec2> RoutePoints(const std::vector<engine::Vector3>& waypoints, float despX, float despY,
                                              float escala);

    engine::Ref<engine::Transform> _car;
    engine::Ref<engine::Transform> _camera;
    engine::Ref<engine::RectTransform> _minimap;
    engine::Ref<engine::Transform> _rootMinimap;
    engine::Ref<engine::RectTransform> _rootAccessPoints;
    engine::Ref<engine::Transform> _holderPoints;
    engine::Ref<engine::Transform> _rootRotation;
    engine::Ref<engine::Transform> _rootPlayerCar;
    float _repositionCityMap = 8.0f;
    glm::vec2 _offsetCityMap{0.2f, -0.02f};
    float _repositionAccessPoints = 0.0f;
    glm::vec2 _offsetAccessPoints{0.0f, 0.0f};
    float _accessPointsMultiplier = 0.0f;
    float _minimapIconsDistance = 1.0f;
    engine::Ref<engine::GameObject> _localizationArrive, _localizationTruck, _localizationPark, _localizationCheckpoint,
        _localizationRace, _localizationDragRace;
    engine::Ref<engine::GameObject> _nextWaypoint;
    engine::Ref<engine::GameObject> _startWaypointRace;
    engine::Ref<engine::GameObject> _iaCarSpritePrefab;
    engine::Ref<engine::GameObject> _spriteMissionsFreeride;
    engine::Ref<engine::GameObject> _radar;
    engine::Ref<engine::Polyline> _ruta;
    float despX = 0.0f, despY = 0.0f;
    float escala = 0.001f;
    std::vector<engine::Ref<engine::GameObject>> _cardinalPoints;

protected:
    void Update() override;

private:
    MissionScriptable* Missions() const;
    void SetUp();
    void UpdateFreeride(float cameraYaw);
    void UpdateObjective(Mission* mission);
    void UpdateOpponents();
    void UpdateBillsCar();
    void UpdateLettersAndCameras(float cameraYaw);
    engine::GameObject* CopyUnder(engine::GameObject& original, engine::Transform* parent, bool keepScale);
    std::vector<engine::Ref<engine::GameObject>*> MissionMarkers();
    engine::Routine RouteRoutine();

    std::vector<engine::Ref<CarController>> _iaCars;
    std::vector<engine::Ref<engine::GameObject>> _missionFreerideAccess;
    std::vector<engine::Vector3> _missionFreeridePositions;
    engine::Ref<engine::GameObject> _billsCar;
    engine::Ref<engine::Transform> _iaCar;  // the bills mission's AI car
    std::vector<engine::Ref<engine::GameObject>> _iaCarSprite;
    std::vector<engine::Ref<engine::GameObject>> _radares;
    std::vector<engine::Vector3> _radaresPosition;
    std::vector<engine::Vector3> _waypoints;
    struct MissionStart {
        engine::Ref<engine::GameObject> icon;
        engine::Vector3 start;
    };
    std::vector<MissionStart> _missionStarts;  // each start icon with its mission's world start point
    bool _speedCamerasKnown = false;
    engine::RoutineHandle _routeRoutine{};
    bool _initialized = false, _loaded = false, readyToUpdate = false, _created = false;
};
