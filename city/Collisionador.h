#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class AICarScript;
namespace engine {
class BoxCollider;
template <class T> class TypeBuilder;
}  // namespace engine

/// The traffic car's overlap checker: every 0.02 s it looks for another traffic car inside its box
/// and, on finding one, wrecks its car (a zero-force blow) and rests for 3.5 s. Far cars skip it.
class Collisionador : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Collisionador>& type);

    /// Forwards a blow to the car.
    void setCollision(const engine::Vector3& position, float force);
    /// Far mode: no checks while set.
    void isFarCar(bool far) { _isFarCar = far; }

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
};
