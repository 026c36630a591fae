#pragma once
#include <vector>

#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;

/// The older 2D radar built from sprites in world space: a map that scrolls under a fixed player
/// arrow (it does not turn with the camera), the objective, the free-ride missions' access points,
/// the bills car, and, as the only minimap that does so, the other players' cars of a local-network
/// match. It sets itself up when its scene starts and updates every frame.
class Gps : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Gps>& type);

    /// Icons farther than this from their pinning centre sit on the circle of this radius.
    static constexpr float kPinRadius = 1.0f;
    /// Where an icon goes before its mission starts.
    static constexpr float kOutOfSight = 1000.0f;

    /// An icon's world position for world point `p`: the map root's position plus the scaled offset.
    static engine::Vector3 PlaceFrom(const engine::Vector3& root, const engine::Vector3& p, float px, float py);
    /// An icon at `icon` pinned around `centre`: kept within the radius, else moved onto it.
    static engine::Vector3 Pin(const engine::Vector3& icon, const engine::Vector3& centre);

    engine::Ref<engine::Transform> _root, _arrow, _minimap;
    float repositionX = 8.0f, repositionZ = 8.0f;
    float _multiplicadorX = 0.0f, _multiplicadorY = 0.0f;
    float _pointerMultiplicadorX = 0.0f, _pointerMultiplicadorY = 0.0f;
    engine::Ref<engine::GameObject> _nextWaypoint;
    engine::Ref<engine::GameObject> _mpCarSpritePrefab;
    engine::Ref<engine::GameObject> _spriteMissionsFreeride;
    engine::Ref<engine::Transform> _rootPointers, _rootPointersCenter;
    engine::Ref<engine::GameObject> _billsCar;

    const std::vector<engine::Ref<engine::GameObject>>& CarSprites() const { return _mpCarSprite; }
    const std::vector<engine::Ref<engine::GameObject>>& FreerideIcons() const { return _missionFreerideAccess; }

protected:
    void Start() override;
    void Update() override;

private:
    void CreateFreerideMissionIcons();
    engine::GameObject* Copy(engine::GameObject& original, engine::Transform* parent);
    void PlaceAndPin(engine::Transform& icon, const engine::Vector3& p, const engine::Transform* centre);

    eMission _actualMissionType = eMission::Freeride;
    std::vector<engine::Ref<engine::GameObject>> _mpCarSprite;
    std::vector<engine::Ref<CarController>> _mpCars;
    bool _hasMpCars = false;
    bool _matchCarsMove = false;
    engine::Ref<engine::Transform> _Car;
    std::vector<engine::Vector3> _missionFreeridePositions;
    std::vector<engine::Ref<engine::GameObject>> _missionFreerideAccess;
    engine::Ref<engine::Transform> _iaCar;
};
