/*
 * Drives the in-game minimap: the city texture scrolls under the player's car, and icons for
 * missions, speed cameras, opponents and the objective are laid over it, pinned to the rim when
 * too far away. GameInitialized runs SetUp, which clears old car icons and schedules the methods
 * that create new ones; some of these retry until their data source exists. Update stays idle
 * until then, first waits for the player's car, and afterwards moves the map and places the icons
 * of the current mode. Icon lists and their position or car lists are parallel, matched by index,
 * so missing icons are stored as null entries.
 */
#include "missions/GuiMinimap.h"

#include <cmath>
#include <string>

#include "city/AICarScript.h"
#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "missions/IMinimapAccessPoints.h"
#include "missions/IMinimapRoute.h"
#include "missions/IMinimapSpeedCameras.h"
#include "missions/IMissionGame.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"
#include "vehicle/CarAccesories.h"
#include "vehicle/CarController.h"

namespace {

// SetUp and InstantiateIaCars recognise old car icons by this exact name; an icon named otherwise
// would survive the clean-up.
constexpr const char* kCarIconClone = "CarIco(Clone)";

// A canvas element's place in its parent's frame: its anchored position (the minimap's elements are
// anchored and pivoted at their parents' centres), or the plain local position off the canvas.
glm::vec2 PlaceOf(const engine::Transform& t) {
    // The lookup wants a non-const object, hence the cast; the object is only read here.
    if (const auto* rt = engine::RectTransform::Of(const_cast<engine::GameObject*>(t.gameObject())))
        return rt->anchoredPosition;
    return {t.localPosition().x, t.localPosition().y};
}

// The counterpart of PlaceOf: both must choose between anchored and local position in the same
// way, or a place read and written back would shift. Off the canvas the depth is kept.
void SetPlace(engine::Transform& t, glm::vec2 p) {
    if (auto* rt = engine::RectTransform::Of(t.gameObject())) rt->anchoredPosition = p;
    else t.SetLocalPosition({p.x, p.y, t.localPosition().z});
}

// Counter-clockwise for positive degrees: (1, 0) turned by 90 gives (0, 1).
glm::vec2 Turn(glm::vec2 v, float degrees) {
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

void SetTurn(engine::Transform& t, float degrees) { t.SetLocalEulerAngles({0.0f, 0.0f, degrees}); }

void Tint(engine::GameObject& icon, const engine::Color& colour) {
    if (auto* g = icon.GetComponent<engine::Graphic>()) g->color = colour;
}

// Callers run this each frame, so SetActive is called only on a real change.
void Show(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

template <class T> T* FindSource() { return engine::GameObject::FindObjectOfType<T>(); }

}  // namespace

void GuiMinimap::Reflect(engine::TypeBuilder<GuiMinimap>& type) {
    type.Field("_car", &GuiMinimap::_car)
        .Field("_camera", &GuiMinimap::_camera)
        .Field("_minimap", &GuiMinimap::_minimap)
        .Field("_rootMinimap", &GuiMinimap::_rootMinimap)
        .Field("_rootAccessPoints", &GuiMinimap::_rootAccessPoints)
        .Field("_holderPoints", &GuiMinimap::_holderPoints)
        .Field("_rootRotation", &GuiMinimap::_rootRotation)
        .Field("_rootPlayerCar", &GuiMinimap::_rootPlayerCar)
        .Field("_repositionCityMap", &GuiMinimap::_repositionCityMap)
        .Field("_offsetCityMap", &GuiMinimap::_offsetCityMap)
        .Field("_repositionAccessPoints", &GuiMinimap::_repositionAccessPoints)
        .Field("_offsetAccessPoints", &GuiMinimap::_offsetAccessPoints)
        .Field("_accessPointsMultiplier", &GuiMinimap::_accessPointsMultiplier)
        .Field("_minimapIconsDistance", &GuiMinimap::_minimapIconsDistance)
        .Field("_localizationArrive", &GuiMinimap::_localizationArrive)
        .Field("_localizationTruck", &GuiMinimap::_localizationTruck)
        .Field("_localizationPark", &GuiMinimap::_localizationPark)
        .Field("_localizationCheckpoint", &GuiMinimap::_localizationCheckpoint)
        .Field("_localizationRace", &GuiMinimap::_localizationRace)
        .Field("_localizationDragRace", &GuiMinimap::_localizationDragRace)
        .Field("_nextWaypoint", &GuiMinimap::_nextWaypoint)
        .Field("_startWaypointRace", &GuiMinimap::_startWaypointRace)
        .Field("_iaCarSpritePrefab", &GuiMinimap::_iaCarSpritePrefab)
        .Field("_spriteMissionsFreeride", &GuiMinimap::_spriteMissionsFreeride)
        .Field("_radar", &GuiMinimap::_radar)
        .Field("_ruta", &GuiMinimap::_ruta)
        .Field("despX", &GuiMinimap::despX)
        .Field("despY", &GuiMinimap::despY)
        .Field("escala", &GuiMinimap::escala)
        .Field("_cardinalPoints", &GuiMinimap::_cardinalPoints)
        .Method("removeRadar", &GuiMinimap::removeRadar)
        .Method("createMissionFreeridePoints", &GuiMinimap::createMissionFreeridePoints)
        .Method("createMissionsPoints", &GuiMinimap::createMissionsPoints)
        .Method("createRadarPoints", &GuiMinimap::createRadarPoints)
        .Method("InstantiateIaCars", &GuiMinimap::InstantiateIaCars);
}

// Null while no game exists; callers then fall back to Freeride as the mission type.
MissionScriptable* GuiMinimap::Missions() const {
    IMissionGame* game = IMissionGame::Instance();
    return game ? game->MissionManager() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Set-up

void GuiMinimap::GameInitialized() {
    // Update returns at once until this flag is up.
    _initialized = true;
    SetUp();
    // Opponent icons wait until InstantiateIaCars has rebuilt both lists, 1.5 seconds after SetUp,
    // and raises the flag again.
    readyToUpdate = false;
}

void GuiMinimap::SetUp() {
    MissionScriptable* missions = Missions();
    const eMission type = missions ? missions->MissionInfo.MissionType : eMission::Freeride;
    // Hidden before a race swaps in its own marker below; after the swap the usual marker is no
    // longer reachable through _nextWaypoint and could stay visible.
    Show(_nextWaypoint.Get(), false);
    Show(_startWaypointRace.Get(), false);
    // The marker swap and the free-ride icons are set up once, while the car icons further down
    // are rebuilt on every SetUp.
    if (!_loaded) {
        _loaded = true;
        if (type == eMission::Race && _startWaypointRace) _nextWaypoint = _startWaypointRace;
        if (type == eMission::Freeride) {
            // createRadarPoints appends to these lists, so they have to be empty before it is
            // scheduled.
            _radares.clear();
            _radaresPosition.clear();
            Invoke([this] { createMissionFreeridePoints(); }, 1.0f, "createMissionFreeridePoints");
            Invoke([this] { createMissionsPoints(); }, 1.0f, "createMissionsPoints");
            Invoke([this] { createRadarPoints(); }, 1.0f, "createRadarPoints");
        }
    }
    _iaCars.clear();
    _iaCarSprite.clear();
    for (engine::Transform* parent : {_holderPoints.Get(), static_cast<engine::Transform*>(
                                                               _rootAccessPoints ? _rootAccessPoints->transform() : nullptr)}) {
        if (!parent) continue;
        // Walking backwards keeps the remaining indices valid even if a destroyed child leaves the
        // parent at once.
        for (int i = parent->childCount() - 1; i >= 0; --i)
            if (engine::Transform* child = parent->GetChild(i); child && child->gameObject()->name() == kCarIconClone)
                engine::Object::Destroy(child->gameObject());
    }
    // Both are dropped together, so UpdateBillsCar searches for the car of the new run and does
    // not follow the old one.
    _billsCar = nullptr;
    _iaCar = nullptr;
    if (type == eMission::Bills && _iaCarSpritePrefab && _rootAccessPoints)
        if (engine::GameObject* icon = CopyUnder(*_iaCarSpritePrefab, _rootAccessPoints->transform(), true)) {
            Tint(*icon, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
            _billsCar = icon;
        }
    // Two SetUp calls within 1.5 seconds would otherwise leave two pending builds. The string must
    // equal the one given to Invoke.
    CancelInvoke("InstantiateIaCars");
    Invoke([this] { InstantiateIaCars(); }, 1.5f, "InstantiateIaCars");
}

engine::GameObject* GuiMinimap::CopyUnder(engine::GameObject& original, engine::Transform* parent, bool keepScale) {
    engine::GameObject* copy = engine::Template::Clone(original, parent);
    if (!copy) return nullptr;
    // The scale taken over is that of the original's parent, not of the original itself. An
    // original without a parent leaves the clone's scale alone.
    if (keepScale && original.transform()->parent())
        copy->transform()->SetLocalScale(original.transform()->parent()->localScale());
    copy->SetActive(true);
    return copy;
}

void GuiMinimap::InstantiateIaCars() {
    MissionScriptable* missions = Missions();
    const eMission type = missions ? missions->MissionInfo.MissionType : eMission::Freeride;
    // A restart can come while the earlier routine still waits for its route, so a second one is
    // not started beside it.
    if ((type == eMission::Race || type == eMission::DragRace) && !_routeRoutine.IsRunning())
        _routeRoutine = StartRoutine(RouteRoutine());
    if (engine::Transform* holder = _holderPoints.Get())
        for (int i = holder->childCount() - 1; i >= 0; --i)
            if (engine::Transform* child = holder->GetChild(i); child && child->gameObject()->name() == kCarIconClone)
                engine::Object::Destroy(child->gameObject());
    _iaCars.clear();
    _iaCarSprite.clear();
    if (IMissionGame* game = IMissionGame::Instance())
        for (CarController* car : game->OpponentCars()) _iaCars.emplace_back(car);
    // One entry is added per car, null when no icon could be made, so that index i means the same
    // opponent in _iaCars and _iaCarSprite.
    for (const auto& car : _iaCars) {
        engine::GameObject* icon = _iaCarSpritePrefab ? CopyUnder(*_iaCarSpritePrefab, _holderPoints.Get(), true) : nullptr;
        if (icon) {
            if (auto* paint = car ? car->gameObject()->GetComponent<CarAccesories>() : nullptr) Tint(*icon, paint->MaterialColor());
            // Stays hidden until UpdateOpponents has placed it, so it does not flash at the
            // position it was cloned with.
            icon->SetActive(false);
        }
        _iaCarSprite.emplace_back(icon);
    }
    readyToUpdate = true;
}

void GuiMinimap::createMissionFreeridePoints() {
    _missionFreerideAccess.clear();
    _missionFreeridePositions.clear();
    auto* source = FindSource<IMinimapAccessPoints>();
    // The source may appear later than this minimap, so the method schedules itself again each
    // second until it finds one.
    if (!source) {
        Invoke([this] { createMissionFreeridePoints(); }, 1.0f, "createMissionFreeridePoints");
        return;
    }
    _missionFreeridePositions = source->AccessPositions();
    for (const engine::Vector3& p : _missionFreeridePositions) {
        engine::GameObject* icon = _spriteMissionsFreeride ? CopyUnder(*_spriteMissionsFreeride, _holderPoints.Get(), false) : nullptr;
        // World x and z become map x and y, height being dropped. With a multiplier of 0.5, a
        // point at x = 200, z = 80 lands at (100, 40).
        if (icon) SetPlace(*icon->transform(), {p.x * _accessPointsMultiplier, p.z * _accessPointsMultiplier});
        _missionFreerideAccess.emplace_back(icon);
    }
}

// Returns pointers to the members, not copies, so the icons that createMissionsPoints puts into
// them are seen here.
std::vector<engine::Ref<engine::GameObject>*> GuiMinimap::MissionMarkers() {
    // The order the icons are placed in each frame.
    return {&_localizationArrive, &_localizationCheckpoint, &_localizationPark, &_localizationTruck, &_localizationRace,
            &_localizationDragRace};
}

void GuiMinimap::createMissionsPoints() {
    // Opens UpdateFreeride, which places no icon before this.
    _created = true;
    MissionScriptable* missions = Missions();
    const std::pair<eMission, engine::Ref<engine::GameObject>*> modes[] = {
        {eMission::Arrive, &_localizationArrive}, {eMission::Truck, &_localizationTruck},
        {eMission::Park, &_localizationPark},     {eMission::Checkpoint, &_localizationCheckpoint},
        {eMission::Race, &_localizationRace},     {eMission::DragRace, &_localizationDragRace}};
    for (const auto& [mode, marker] : modes) {
        if (!*marker) continue;
        // The copy replaces the original in the member, so a further run of this method would
        // clone the copies. SetUp therefore schedules it a single time.
        engine::GameObject* copy = CopyUnder(**marker, _holderPoints.Get(), false);
        if (!copy) continue;
        *marker = copy;
        // Number 0 is taken as it stands unless mission 0 is already completed; in that case a
        // random mission of the mode supplies the start position.
        int number = MissionsData::GetMissionAvailable(mode);
        if (number == 0)
            if (const MissionState* first = MissionsData::GetStateMission(mode, 0); first && first->State == eMissionState::completed)
                number = Configuration::Instance().getRandomMissionNumber(mode);
        const engine::Vector3 start = missions ? missions->GetMissionStartPosition(mode, number) : engine::Vector3(0.0f);
        copy->transform()->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        // The start is stored beside its icon because UpdateFreeride needs the world position
        // again each frame to pin the icon.
        _missionStarts.push_back({copy, start});
        SetPlace(*copy->transform(), {start.x * _accessPointsMultiplier, start.z * _accessPointsMultiplier});
    }
}

void GuiMinimap::createRadarPoints() {
    auto* source = FindSource<IMinimapSpeedCameras>();
    if (!source) {
        Invoke([this] { createRadarPoints(); }, 1.0f, "createRadarPoints");
        return;
    }
    // Tells removeRadar that a first successful pass has taken place.
    _speedCamerasKnown = true;
    for (const engine::Vector3& p : source->ActiveCameraPositions()) {
        _radaresPosition.push_back(p);
        engine::GameObject* icon = _radar ? CopyUnder(*_radar, _holderPoints.Get(), false) : nullptr;
        if (icon) SetPlace(*icon->transform(), {p.x * _accessPointsMultiplier, p.z * _accessPointsMultiplier});
        _radares.emplace_back(icon);
    }
}

// Rebuilds the whole set instead of removing one icon: all icons go, then the cameras still active
// get new ones.
void GuiMinimap::removeRadar() {
    for (const auto& icon : _radares)
        if (icon) engine::Object::Destroy(icon.Get());
    _radares.clear();
    _radaresPosition.clear();
    // Before the first success a scheduled createRadarPoints may still be pending, and creating
    // here as well could add the cameras twice. The source test keeps a missing source from
    // starting a new chain of retries.
    if (_speedCamerasKnown && FindSource<IMinimapSpeedCameras>()) createRadarPoints();
}

// Thins the waypoints to points more than 5 units apart and closes the loop. The offset is added
// before scaling: x = 10 with despX = 5 and escala = 2 gives 30.
std::vector<glm::vec2> GuiMinimap::RoutePoints(const std::vector<engine::Vector3>& waypoints, float despX, float despY,
                                               float escala) {
    std::vector<glm::vec2> points;
    if (waypoints.empty()) return points;
    auto at = [&](const engine::Vector3& p) { return glm::vec2(escala * (p.x + despX), escala * (p.z + despY)); };
    // Starts 10 units away from the first waypoint, so that one passes the distance test and is
    // kept.
    engine::Vector3 last = waypoints.front() + engine::Vector3(0.0f, 0.0f, 1.0f) * 10.0f;
    for (const engine::Vector3& w : waypoints)
        if (glm::distance(w, last) > 5.0f) {
            // Distance is measured from the last kept point, not the previous waypoint. For z = 0,
            // 3, 8 the second is dropped at distance 3, and the third is kept at distance 8.
            points.push_back(at(w));
            last = w;
        }
    // The first waypoint is repeated so that the line ends where it began; a single waypoint
    // therefore gives two equal points.
    points.push_back(at(waypoints.front()));
    return points;
}

// Looks for a route source once per frame and draws the line when one appears. The waypoints are
// held just for the conversion and then released.
engine::Routine GuiMinimap::RouteRoutine() {
    IMinimapRoute* route = nullptr;
    while ((route = FindSource<IMinimapRoute>()) == nullptr) co_await engine::NextFrame();
    _waypoints = route->WaypointPositions();
    if (engine::Polyline* line = _ruta.Get()) line->points = RoutePoints(_waypoints, despX, despY, escala);
    _waypoints.clear();
}

// ---------------------------------------------------------------------------------------------
// Placing

glm::vec2 GuiMinimap::ToWindow(const engine::Transform& rect, glm::vec2 local) const {
    // Climbs from rect to the child just below the window, applying scale, then turn, then place.
    // With scale 2, a turn of 90 and place (10, 0), the point (1, 0) becomes (2, 0), (0, 2) and
    // finally (10, 2). Without a window it climbs to the topmost parent.
    const engine::Transform* window = _minimap ? _minimap->transform() : nullptr;
    for (const engine::Transform* t = &rect; t && t != window; t = t->parent()) {
        const engine::Vector3 s = t->localScale();
        local = PlaceOf(*t) + Turn({local.x * s.x, local.y * s.y}, t->localEulerAngles().z);
    }
    return local;
}

glm::vec2 GuiMinimap::FromWindow(const engine::Transform& rect, glm::vec2 window) const {
    // Undoes ToWindow, so the parents are collected going up and then worked off from the
    // outermost down, each step reversed: subtract the place, turn back, divide by the scale. In
    // the example there, (10, 2) becomes (0, 2), (2, 0) and (1, 0) again.
    const engine::Transform* top = _minimap ? _minimap->transform() : nullptr;
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* t = &rect; t && t != top; t = t->parent()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const engine::Transform& t = **it;
        const engine::Vector3 s = t.localScale();
        const glm::vec2 v = Turn(window - PlaceOf(t), -t.localEulerAngles().z);
        // A zero scale has no inverse; 0 keeps infinite or undefined coordinates out of the icons.
        window = {s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f};
    }
    return window;
}

void GuiMinimap::PlaceAndPin(engine::Transform& icon, const engine::Vector3& p, float) {
    engine::Transform* parent = icon.parent();
    glm::vec2 local{p.x * _accessPointsMultiplier, p.z * _accessPointsMultiplier};
    if (parent) {
        // Pinned in the window's own frame: the rim is a circle there, whatever the map's turn.
        const glm::vec2 inWindow = ToWindow(*parent, local);
        const float length = glm::length(inWindow);
        // Within the limit the plain map position is kept. Beyond it the direction stays and the
        // length is cut: with a limit of 100, (300, 400) has length 500 and becomes (60, 80).
        if (length > _minimapIconsDistance) {
            const glm::vec2 d = length > 0.00001f ? inWindow / length : glm::vec2(0.0f);
            local = FromWindow(*parent, d * _minimapIconsDistance);
        }
    }
    SetPlace(icon, local);
}

// ---------------------------------------------------------------------------------------------
// Each frame

void GuiMinimap::Update() {
    if (!_initialized) return;
    IMissionGame* game = IMissionGame::Instance();
    // The frame that finds the car does nothing else; placing starts with the next one.
    if (!_car) {
        engine::GameObject* car = game ? game->CarGameObject() : nullptr;
        if (car) _car = car->transform();
        return;
    }
    // Asked for again until a camera exists; until then the map is drawn with a yaw of 0.
    if (!_camera && game) _camera = game->MainCamera();
    const float cameraYaw = _camera ? _camera->eulerAngles().y : 0.0f;
    const engine::Vector3 car = _car->position();
    if (_rootRotation) SetTurn(*_rootRotation, cameraYaw);
    // The offset is subtracted for x but added for z. With a factor of 0.001 and both offsets
    // 0.25, a car at x = 500, z = 500 gives u = 0.25 and v = 0.75.
    const float u = car.x * _repositionCityMap - _offsetCityMap.x;
    const float v = car.z * _repositionCityMap + _offsetCityMap.y;
    if (_rootMinimap)
        if (auto* map = _rootMinimap->gameObject()->GetComponent<engine::RawImage>()) {
            map->uvRect.x = u;
            map->uvRect.y = v;
        }
    // The icon layer is moved by the same u and v as the texture; a separate calculation could let
    // the icons slide against the streets.
    if (_rootAccessPoints)
        _rootAccessPoints->anchoredPosition = {u * _repositionAccessPoints + _offsetAccessPoints.x,
                                               v * _repositionAccessPoints + _offsetAccessPoints.y};
    // The arrow shows the car's heading relative to the camera: both at 90 degrees gives 0.
    if (_rootPlayerCar) SetTurn(*_rootPlayerCar, cameraYaw - _car->eulerAngles().y);

    MissionScriptable* missions = Missions();
    const eMission type = missions ? missions->MissionInfo.MissionType : eMission::Freeride;
    // Drift and Velocity have no icons of their own to place. The default branch serves the modes
    // with an objective, and the two race modes add their opponents.
    switch (type) {
    case eMission::Freeride: UpdateFreeride(cameraYaw); break;
    case eMission::Drift:
    case eMission::Velocity: break;
    case eMission::Bills: UpdateBillsCar(); break;
    default:
        UpdateObjective(missions ? missions->MissionInstance() : nullptr);
        if (type == eMission::Race || type == eMission::DragRace) UpdateOpponents();
        break;
    }
    UpdateLettersAndCameras(cameraYaw);
}

void GuiMinimap::UpdateFreeride(float) {
    if (!_created) return;
    for (std::size_t i = 0; i < _radares.size() && i < _radaresPosition.size(); ++i)
        if (engine::GameObject* icon = _radares[i].Get()) PlaceAndPin(*icon->transform(), _radaresPosition[i]);
    for (std::size_t i = 0; i < _missionFreerideAccess.size() && i < _missionFreeridePositions.size(); ++i)
        if (engine::GameObject* icon = _missionFreerideAccess[i].Get()) PlaceAndPin(*icon->transform(), _missionFreeridePositions[i]);
    // The marker list and _missionStarts are in different orders, so they are matched by object
    // and not by index. A marker that was not copied has no start entry and is not placed.
    for (engine::Ref<engine::GameObject>* marker : MissionMarkers())
        for (const auto& [icon, start] : _missionStarts)
            if (icon && icon.Get() == marker->Get()) PlaceAndPin(*icon->transform(), start);
}

void GuiMinimap::UpdateObjective(Mission* mission) {
    if (!mission) return;
    engine::GameObject* icon = _nextWaypoint.Get();
    if (!icon) return;
    if (mission->Finished()) {
        Show(icon, false);
        return;
    }
    // Before the start the icon is moved out of view instead of being switched off. The spot is
    // given in the window's frame and converted, so the turn and scroll of the map do not bring it
    // back.
    if (!mission->Initated()) {
        if (engine::Transform* parent = icon->transform()->parent())
            SetPlace(*icon->transform(), FromWindow(*parent, glm::vec2(kOutOfSight)));
        return;
    }
    Show(icon, true);
    PlaceAndPin(*icon->transform(), mission->GetObjetivePosition());
    // The yaw is negated for the flat icon's z turn. An objective without a transform leaves the
    // icon's turn as it was.
    if (engine::Transform* target = mission->GetObjetiveTransform()) SetTurn(*icon->transform(), -target->eulerAngles().y);
}

void GuiMinimap::UpdateOpponents() {
    // Until the flag is raised the lists may still belong to the previous set-up.
    if (!readyToUpdate) return;
    for (std::size_t i = 0; i < _iaCars.size() && i < _iaCarSprite.size(); ++i) {
        CarController* car = _iaCars[i].Get();
        engine::GameObject* icon = _iaCarSprite[i].Get();
        if (!car || !icon) continue;
        PlaceAndPin(*icon->transform(), car->transform()->position(), 0.0f);
        SetTurn(*icon->transform(), -car->transform()->eulerAngles().y);
        // Shown after placing and turning, so the first visible frame is already correct.
        Show(icon, true);
    }
}

void GuiMinimap::UpdateBillsCar() {
    engine::GameObject* icon = _billsCar.Get();
    if (!icon) return;
    // The search through the traffic cars repeats each frame until one reports itself as the bills
    // car; its transform is then remembered, which spares later searches.
    if (!_iaCar)
        for (AICarScript* ai : engine::GameObject::FindObjectsOfType<AICarScript>())
            if (ai->IsBillsCar()) {
                _iaCar = ai->transform();
                break;
            }
    engine::Transform* ai = _iaCar.Get();
    if (!ai) return;
    PlaceAndPin(*icon->transform(), ai->position());
    SetTurn(*icon->transform(), -ai->eulerAngles().y);
}

void GuiMinimap::UpdateLettersAndCameras(float cameraYaw) {
    // The letters turn with the map; the camera icons stay upright on the screen.
    for (const auto& letter : _cardinalPoints)
        if (letter) SetTurn(*letter->transform(), 0.0f);
    // Cancels the turn that Update gives _rootRotation: at a camera yaw of 30 the map turns by 30
    // and the icon by -30, leaving 0 for an icon beneath that root.
    for (const auto& icon : _radares)
        if (icon) SetTurn(*icon->transform(), -cameraYaw);
}
