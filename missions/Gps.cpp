/*
 * Drives a sprite radar by sliding the map root opposite to the car and placing icons relative to
 * that root. Start reads the mission type once and from it decides which icons exist; Update then
 * follows the same stored type, so a later change of mission does not alter the set. Cars and
 * their icons, like access positions and their icons, sit in parallel lists matched by index. In
 * Update the root has to move before any icon is placed, because icon positions are computed from
 * it.
 */
#include "missions/Gps.h"

#include "city/AICarScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "missions/IMinimapAccessPoints.h"
#include "missions/IMissionGame.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"
#include "vehicle/CarAccesories.h"
#include "vehicle/CarController.h"

namespace {
// Modes without an objective icon: Start switches it off, and Update moves no icon in them except
// that of the bills car.
bool EventMission(eMission type) { return type == eMission::Drift || type == eMission::Bills || type == eMission::Velocity; }

void Tint(engine::GameObject& icon, const engine::Color& colour) {
    if (auto* sprite = icon.GetComponent<engine::SpriteRenderer>()) sprite->SetColor(colour);
}

float Yaw(const engine::Transform& t) { return t.eulerAngles().y; }
}  // namespace

void Gps::Reflect(engine::TypeBuilder<Gps>& type) {
    type.Field("_root", &Gps::_root)
        .Field("_arrow", &Gps::_arrow)
        .Field("_minimap", &Gps::_minimap)
        .Field("repositionX", &Gps::repositionX)
        .Field("repositionZ", &Gps::repositionZ)
        .Field("_multiplicadorX", &Gps::_multiplicadorX)
        .Field("_multiplicadorY", &Gps::_multiplicadorY)
        .Field("_pointerMultiplicadorX", &Gps::_pointerMultiplicadorX)
        .Field("_pointerMultiplicadorY", &Gps::_pointerMultiplicadorY)
        .Field("_nextWaypoint", &Gps::_nextWaypoint)
        .Field("_mpCarSpritePrefab", &Gps::_mpCarSpritePrefab)
        .Field("_spriteMissionsFreeride", &Gps::_spriteMissionsFreeride)
        .Field("_rootPointers", &Gps::_rootPointers)
        .Field("_rootPointersCenter", &Gps::_rootPointersCenter)
        .Field("_billsCar", &Gps::_billsCar);
}

// World x maps to radar x and world z to radar y; height is dropped. With root (2, 3, 5), p (100,
// 7, 50) and both factors 0.01, the icon lands at (3, 3.5, 4.9).
engine::Vector3 Gps::PlaceFrom(const engine::Vector3& root, const engine::Vector3& p, float px, float py) {
    return root + engine::Vector3(p.x * px, p.z * py, -0.1f);
}

// An icon at (3, 4) around a centre at (0, 0) is 5 away, so it moves to (0.6, 0.8), keeping its
// direction. An icon inside the radius is returned unchanged, with its own depth.
engine::Vector3 Gps::Pin(const engine::Vector3& icon, const engine::Vector3& centre) {
    // Measured in the radar's plane: the sprites' depths only order their drawing.
    const glm::vec2 toCentre{centre.x - icon.x, centre.y - icon.y};
    const float length = glm::length(toCentre);
    if (length <= kPinRadius) return icon;
    const glm::vec2 d = length > 0.00001f ? toCentre / length : glm::vec2(0.0f);
    return {centre.x - d.x * kPinRadius, centre.y - d.y * kPinRadius, centre.z - 0.1f};
}

// The clone is switched on explicitly, so a template that is itself inactive still yields a
// visible icon. Returns null when cloning fails, and the callers check for that.
engine::GameObject* Gps::Copy(engine::GameObject& original, engine::Transform* parent) {
    engine::GameObject* copy = engine::Template::Clone(original, parent);
    if (copy) copy->SetActive(true);
    return copy;
}

void Gps::Start() {
    IMissionGame* game = IMissionGame::Instance();
    MissionScriptable* missions = game ? game->MissionManager() : nullptr;
    // Without a game or mission manager the radar behaves as in free ride.
    _actualMissionType = missions ? missions->MissionInfo.MissionType : eMission::Freeride;
    engine::GameObject* objective = _nextWaypoint.Get();
    if (EventMission(_actualMissionType)) {
        if (objective) objective->SetActive(false);
    } else if (_actualMissionType != eMission::Freeride) {
        if (objective) objective->SetActive(true);
    } else {
        if (objective) objective->SetActive(false);
        _missionFreeridePositions.clear();
        _missionFreerideAccess.clear();
        Invoke([this] { CreateFreerideMissionIcons(); }, 1.0f, "CreateFreerideMissionIcons");
    }
    // The other cars: a match's players, else a race's opponents.
    std::vector<CarController*> cars;
    // The match test comes first, so a race played as a match takes its cars from MatchCars and
    // also sets the flag that Update checks before moving their icons.
    if (game && game->IsMultiplayerGame()) {
        cars = game->MatchCars();
        _hasMpCars = _matchCarsMove = true;
    } else if (game && _actualMissionType == eMission::Race) {
        cars = game->OpponentCars();
        _hasMpCars = true;
    }
    if (_hasMpCars && _mpCarSpritePrefab)
        for (CarController* car : cars) {
            // Car and icon are appended in the same pass, even when the icon is null; skipping one
            // would pair later cars with the wrong icons.
            _mpCars.emplace_back(car);
            engine::GameObject* icon = Copy(*_mpCarSpritePrefab, transform());
            if (icon)
                if (auto* paint = car->gameObject()->GetComponent<CarAccesories>()) Tint(*icon, paint->MaterialColor());
            _mpCarSprite.emplace_back(icon);
        }
    if (_actualMissionType == eMission::Bills && _mpCarSpritePrefab) {
        _billsCar = Copy(*_mpCarSpritePrefab, transform());
        if (_billsCar) Tint(*_billsCar, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    }
    if (_mpCarSpritePrefab) _mpCarSpritePrefab->SetActive(false);
}

// Asks again once a second until a source reports at least one position, so the icons are built a
// single time from a filled list.
void Gps::CreateFreerideMissionIcons() {
    auto* source = engine::GameObject::FindObjectOfType<IMinimapAccessPoints>();
    const std::vector<engine::Vector3> positions = source ? source->AccessPositions() : std::vector<engine::Vector3>{};
    if (positions.empty()) {
        Invoke([this] { CreateFreerideMissionIcons(); }, 1.0f, "CreateFreerideMissionIcons");
        return;
    }
    _missionFreeridePositions = positions;
    for (const engine::Vector3& p : positions) {
        engine::GameObject* icon = _spriteMissionsFreeride ? Copy(*_spriteMissionsFreeride, _rootPointers.Get()) : nullptr;
        // This first placement is not pinned; Update pins the icon around _rootPointersCenter from
        // then on.
        if (icon && _root) icon->transform()->SetPosition(PlaceFrom(_root->position(), p, _pointerMultiplicadorX, _pointerMultiplicadorY));
        _missionFreerideAccess.emplace_back(icon);
    }
}

// Reads the root's current position, so calling this before the root has moved would leave the
// icon one frame behind the map. A null centre places the icon without pinning.
void Gps::PlaceAndPin(engine::Transform& icon, const engine::Vector3& p, const engine::Transform* centre) {
    if (!_root) return;
    const engine::Vector3 at = PlaceFrom(_root->position(), p, _pointerMultiplicadorX, _pointerMultiplicadorY);
    icon.SetPosition(centre ? Pin(at, centre->position()) : at);
}

void Gps::Update() {
    IMissionGame* game = IMissionGame::Instance();
    // Nothing moves until the car exists. The frame that finds it only stores its transform and
    // paints the arrow in the car's colour; movement starts with the next frame.
    if (!_Car) {
        engine::GameObject* car = game ? game->CarGameObject() : nullptr;
        if (!car) return;
        _Car = car->transform();
        if (_arrow)
            if (auto* paint = car->GetComponent<CarAccesories>())
                if (auto* sprite = _arrow->gameObject()->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(paint->MaterialColor());
        return;
    }
    const engine::Vector3 car = _Car->position();
    // Heading about the vertical axis becomes a rotation about z with the sign turned: a yaw of 90
    // gives -90.
    if (_arrow) _arrow->SetEulerAngles({0.0f, 0.0f, -Yaw(*_Car)});
    // With _multiplicadorX 0.01 and repositionX 8, a car at x 100 puts the map at -8. Under an
    // unscaled, unrotated parent, the icon of a point at the car's own position stays still only
    // if _pointerMultiplicadorX equals _multiplicadorX times repositionX.
    if (_root)
        _root->SetLocalPosition({-(_multiplicadorX * car.x * repositionX), -(car.z * repositionZ * _multiplicadorY), 1.0f});
    MissionScriptable* missions = game ? game->MissionManager() : nullptr;
    if (!EventMission(_actualMissionType)) {
        if (_actualMissionType != eMission::Freeride) {
            Mission* mission = missions ? missions->MissionInstance() : nullptr;
            if (mission && _nextWaypoint) {
                engine::Transform* icon = _nextWaypoint->transform();
                if (!mission->Initated()) icon->SetPosition(engine::Vector3(kOutOfSight));
                else PlaceAndPin(*icon, mission->GetObjetivePosition(), _minimap.Get());
            }
        } else if (_matchCarsMove) {
            // In a free-ride match this replaces the update of the access icons. A pair lacking
            // its car or its icon is skipped and the rest still move.
            for (std::size_t i = 0; i < _mpCars.size() && i < _mpCarSprite.size(); ++i) {
                CarController* other = _mpCars[i].Get();
                engine::GameObject* icon = _mpCarSprite[i].Get();
                if (!other || !icon) continue;
                PlaceAndPin(*icon->transform(), other->transform()->position(), _minimap.Get());
                icon->transform()->SetEulerAngles({0.0f, 0.0f, -Yaw(*other->transform())});
            }
        } else {
            for (std::size_t i = 0; i < _missionFreerideAccess.size() && i < _missionFreeridePositions.size(); ++i)
                if (engine::GameObject* icon = _missionFreerideAccess[i].Get())
                    PlaceAndPin(*icon->transform(), _missionFreeridePositions[i], _rootPointersCenter.Get());
        }
    }
    // Stands outside the block above because Bills is one of the event modes that block leaves
    // out. The search through the AI cars repeats each frame until the bills car is found, then
    // the stored transform is used.
    if (_actualMissionType == eMission::Bills && _billsCar) {
        if (!_iaCar)
            for (AICarScript* ai : engine::GameObject::FindObjectsOfType<AICarScript>())
                if (ai->IsBillsCar()) {
                    _iaCar = ai->transform();
                    break;
                }
        if (engine::Transform* ai = _iaCar.Get()) {
            PlaceAndPin(*_billsCar->transform(), ai->position(), _minimap.Get());
            _billsCar->transform()->SetEulerAngles({0.0f, 0.0f, -Yaw(*ai)});
        }
    }
}
