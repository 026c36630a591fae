#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

/// Shows `objectToHide` only while `obj` is within `maxDistance` metres. Nothing in the game calls it;
/// a scene may.
class DistanceBetweenTwoObjects : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DistanceBetweenTwoObjects>& type);

    /// Measures the distance to `obj` and shows or hides `objectToHide` by it.
    void RefreshDistance();
    /// Takes the player's car as `obj`.
    void FindCar();

    engine::Ref<engine::GameObject> obj;
    float distanceBetweenObjects = 0.0f;
    float maxDistance = 125.0f;
    engine::Ref<engine::GameObject> objectToHide;
    float time = 0.0f;
    float loadTime = 1.0f;
};
