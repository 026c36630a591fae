#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/vehicle/Axles.h"
#include "engine/vehicle/CarDynamics.h"
#include "engine/vehicle/CarSetup.h"
#include "engine/vehicle/Drivetrain.h"

namespace engine {

class Rigidbody;
class Transform;

/// The vehicle package on a game object: axles, drivetrain and car dynamics driving the
/// `Rigidbody` of the same object (which it needs; colliders give the body its shape). The car
/// logic reads and writes `axles` and `drivetrain` and reads `dynamics()`.
class Vehicle : public Component {
public:
    Axles axles;
    Drivetrain drivetrain;
    /// Wheel models to move with the suspension, steering and spin, in `Axles::allWheels()` order
    /// (front left, front right, rear left, rear right); null entries are skipped. Direct
    /// children of the car: their local pose is set in the car's frame.
    std::vector<Transform*> wheelModels;

    /// Takes a car model: axles, drivetrain, resistances, and the rigidbody's mass and centre of mass.
    void ApplySetup(const CarSetup& setup);

    /// The running dynamics; null while disabled or without a rigidbody and physics.
    CarDynamics* dynamics() const { return _dynamics.get(); }
    Rigidbody* rigidbody() const { return _rigidbody; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Bind();
    float _dragArea = 0.75f;
    float _rollingResistance = 0.012f;
    Rigidbody* _rigidbody = nullptr;
    PhysicsBody* _boundBody = nullptr;
    std::unique_ptr<CarDynamics> _dynamics;
};

}  // namespace engine
