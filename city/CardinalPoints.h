#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The eight compass points the guidance arrow picks from. Once started with a reference (the
/// arrow's holder), the north and south points follow the reference's x and the east and west
/// points its z, so "north" always lies straight north of the car; the diagonals stay put.
class CardinalPoints : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CardinalPoints>& type);

    /// The scene's compass (the first one enabled), or null.
    static CardinalPoints* Instance();

    /// Sets the park target the arrow points at in a park mission.
    void SetPositionOfPark(engine::Transform* park) { _parkTransform = park; }
    engine::Transform* parkTransform() const { return _parkTransform.Get(); }
    /// Sets the reference transform and starts following it.
    void GetCarPosition(engine::Transform* reference);

    engine::Vector3 GetNorth() const;
    engine::Vector3 GetNorthEast() const;
    engine::Vector3 GetNorthWest() const;
    engine::Vector3 GetEast() const;
    engine::Vector3 GetSouth() const;
    engine::Vector3 GetSouthEast() const;
    engine::Vector3 GetSouthWest() const;
    engine::Vector3 GetWest() const;

    engine::Ref<engine::Transform> northPoint, northEastPoint, northWestPoint, eastPoint, southPoint, southEastPoint,
        southWestPoint, westPoint;

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> carPosition;
    bool startGettingPos = false;
    engine::Ref<engine::Transform> _parkTransform;
};
