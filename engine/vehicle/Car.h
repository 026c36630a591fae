#pragma once
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/vehicle/CarDynamics.h"
#include "engine/vehicle/CarSetup.h"

namespace engine {

class PhysicsBody;
class PhysicsWorld;

/// A whole car in a physics world: its body, axles, drivetrain and dynamics, built from a setup.
/// The car logic writes the wheels' and drivetrain's inputs; the world's steps do the rest.
class Car {
public:
    Car(PhysicsWorld& world, const CarSetup& setup, const glm::vec3& position,
        const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ~Car();
    Car(const Car&) = delete;
    Car& operator=(const Car&) = delete;

    PhysicsBody& body() const { return *_body; }
    Axles& axles() { return _axles; }
    Drivetrain& drivetrain() { return _drivetrain; }
    CarDynamics& dynamics() { return *_dynamics; }

    /// Same input on every wheel: brake 0..1, handbrake 0..1, steering -1..1.
    void setWheelInputs(float brake, float handbrake, float steering);

private:
    PhysicsWorld& _world;
    PhysicsBody* _body;
    Axles _axles;
    Drivetrain _drivetrain;
    std::unique_ptr<CarDynamics> _dynamics;
};

}  // namespace engine
