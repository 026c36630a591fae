/*
 * Builds a dynamic body from the setup, ties it to the car's own copies of the axles and
 * drivetrain through CarDynamics, and hands driving inputs to the wheels.
 */
#include "engine/vehicle/Car.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Car::Car(PhysicsWorld& world, const CarSetup& setup, const glm::vec3& position, const glm::quat& rotation)
    : _world(world), _axles(setup.axles), _drivetrain(setup.drivetrain) {
    BodyDesc d;
    d.type = BodyType::Dynamic;
    d.mass = setup.mass;
    d.position = position;
    d.rotation = rotation;
    d.shapes = {ShapeDesc::Box(setup.bodyHalfExtents)};
    d.layer = setup.layer;
    d.angularDrag = 0.05f;
    d.neverSleep = true;  // a resting car must answer its wheels at once
    _body = world.createBody(d);
    _body->setCenterOfMass(setup.centerOfMass);
    _dynamics = std::make_unique<CarDynamics>(*_body, _axles, _drivetrain);
    _dynamics->dragArea = setup.dragArea;
    _dynamics->rollingResistance = setup.rollingResistance;
}

Car::~Car() {
    // The dynamics go first, so they leave the world's step listeners while the body still exists.
    _dynamics.reset();
    _world.destroyBody(_body);
}

void Car::setWheelInputs(float brake, float handbrake, float steering) {
    for (Wheel* w : _axles.allWheels()) {
        // Must be computed before steering is overwritten: 0.2 to 0.5 gives 0.3.
        w->deltaSteering = steering - w->steering;
        w->brake = brake;
        w->handbrake = handbrake;
        w->steering = steering;
    }
}

}  // namespace engine
