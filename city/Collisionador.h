#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

class AICarScript;
namespace engine {
class BoxCollider;
template <class T> class TypeBuilder;
}  // namespace engine

/// The traffic car's overlap checker: every 0.02 s it looks for another traffic car inside its box
/// and, on finding one, wrecks its car (a zero-force blow) and rests for 3.5 s. Far cars skip it.
/// Cars it overlaps while its own car is a wreck are excused until they have come apart: two cars
/// that recover together inside each other drive out instead of wrecking each other again.
class Collisionador : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Collisionador>& type);

    /// Forwards a blow to the car.
    void setCollision(const engine::Vector3& position, float force);
    /// Far mode: no checks while set.
    void isFarCar(bool far) { _isFarCar = far; }
    /// True while `car` is a car this one is still coming apart from after a wreck.
    bool Excuses(const engine::GameObject* car) const;

    engine::Ref<AICarScript> _aiCar;
    float zSize = 0.0f;
    float xSize = 0.0f;
    bool crash = false;
    float crashTimer = 0.0f;
    float check = 0.0f;
    bool _isFarCar = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::BoxCollider> _collider;
    bool _sized = false;
    bool _afterPause = false;
    std::vector<engine::Ref<engine::GameObject>> _excused;

    // The traffic cars inside this car's box now.
    std::vector<engine::GameObject*> Overlapping() const;
};
