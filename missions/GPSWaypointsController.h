#pragma once
#include <string>
#include <vector>

#include "city/GPSWaypoint.h"
#include "core/MissionTypes.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "vehicle/BaseIngameUIComponent.h"

namespace engine {
class GameObject;
class Text;
class Texture;
class Transform;
class UiImage;
template <class T> class TypeBuilder;
}  // namespace engine
class MissionScriptable;

/// The HUD's GPS turn arrows. Each corner of the city's corner graph ("CornerGPS") tells the panel
/// when the player's car drives into its trigger; the panel works out which of the corner's
/// connections leads most directly toward the corner nearest the objective and shows that turn with
/// the distance to the corner, until the car is about to reach it.
class GPSWaypointsController : public BaseIngameUIComponent {
public:
    static void Reflect(engine::TypeBuilder<GPSWaypointsController>& type);

    enum class eTurn : int { turnLeft = 0, turnRight = 1, trunFront = 2, finish = 3, turnLeftDiag = 4, turnRightDiag = 5 };

    /// Within this distance of the objective no new arrow is chosen, metres.
    static constexpr float kNearObjective = 15.0f;
    /// The distance shown is to this much before the corner's centre, metres.
    static constexpr float kDistanceShort = 10.0f;
    static constexpr float kMaxDistance = 10000.0f;

    /// The arrow for a direction in the car's frame (x right, z forward).
    static eTurn ArrowFor(const engine::Vector3& direction);
    /// The arrow at the finish corner from where the car and the objective lie around it.
    static eTurn FinishTurn(const engine::Vector3& corner, const engine::Vector3& car, const engine::Vector3& objective);
    /// The unit direction from `corner` to its connection that best heads for `finish`, among those
    /// ahead of `car` and other than `exclude`; zero without a candidate.
    static engine::Vector3 SolveTurnDirection(const GPSWaypoint& corner, const GPSWaypoint& finish,
                                              const engine::Transform& car, const GPSWaypoint* exclude);
    /// The distance text: whole metres clamped to 0..10,000, with the language's digit grouping.
    static std::string DistanceText(float metres);
    /// True for the mission types the panel is not used in.
    static bool NotUsedIn(eMission type);

    void ShowPause() override {}
    void HidePause() override {}
    /// Hooks the corners and chooses the finish corner for the run just set up.
    void GameInitialized() override;
    void GameFinished() override { _initialized = false; }
    void CarInitialized() override {}
    void ControlsInitialized() override {}

    /// Switches the panel's object off (the result screen, on its way to the next mission).
    void deactiveGps();
    /// A corner's trigger was entered.
    void OnCornerEnter(GPSWaypoint* corner);
    /// Hides the arrow.
    void desactiveAllArrows();
    /// Solves `corner` against the last objective transform (no caller in the game).
    void OnCheckpointExit(GPSWaypoint* corner);
    /// Clears every corner's visited flag.
    void setNoVisited();
    void setFinishWaypoint(GPSWaypoint* corner) { _finishPoint = corner; }

    std::vector<engine::Ref<GPSWaypoint>> _waypoints;
    engine::AssetRef<engine::Texture> _turnForward, _turnSide, _turnDiag;
    engine::Ref<engine::UiImage> _imageArrow;
    engine::Ref<engine::Text> tx_distance;
    engine::Ref<engine::GameObject> _holder;

    GPSWaypoint* FinishPoint() const { return _finishPoint.Get(); }
    GPSWaypoint* LastCorner() const { return _lastCorner.Get(); }
    bool Initialized() const { return _initialized; }
    bool ShowingDistance() const { return _showDistance; }
    int ArrowsShown() const { return cont; }
    /// The arrow shown last.
    eTurn Shown() const { return _shown; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    MissionScriptable* Missions() const;
    engine::GameObject* Car();
    static std::vector<GPSWaypoint*> Corners();
    void ChooseFinishCorner();
    void showTurn(eTurn turn);
    void Unhook();

    engine::Vector3 nextWaypoint{0.0f};
    engine::Ref<GPSWaypoint> _finishPoint;
    engine::Ref<engine::GameObject> vehicle;
    engine::Vector3 _objectivePosition{0.0f};
    engine::Ref<engine::Transform> _lastObjectiveTransform;
    engine::Ref<GPSWaypoint> _lastCorner;
    engine::Ref<GPSWaypoint> resultWaypoint;
    int cont = 0;
    float _distance = 0.0f;
    bool _showDistance = false;
    bool _firstShowDistance = false;
    bool _initialized = false;
    eTurn _shown = eTurn::finish;
};
