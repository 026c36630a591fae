/*
 * Ties the lifetime of the car dynamics to the physics body they drive. Bind creates them on
 * enabling, and FixedUpdate drops and rebuilds them when the body changes. `_dynamics` and
 * `_boundBody` are cleared together, so a pointer to an old body is not kept. LateUpdate then
 * copies the wheel poses to the models.
 */
#include "engine/vehicle/Vehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Vehicle::ApplySetup(const CarSetup& setup) {
    axles = setup.axles;
    drivetrain = setup.drivetrain;
    _dragArea = setup.dragArea;
    _rollingResistance = setup.rollingResistance;
    if (Rigidbody* rb = GetComponent<Rigidbody>()) {
        rb->SetMass(setup.mass);
        rb->SetCenterOfMass(setup.centerOfMass);
    }
    if (_dynamics) {  // rebind: the dynamics hold the powered wheels of the old axles
        _dynamics.reset();
        _boundBody = nullptr;
        Bind();
    }
}

void Vehicle::OnEnable() { Bind(); }

void Vehicle::OnDisable() {
    _dynamics.reset();
    _boundBody = nullptr;
}

void Vehicle::Bind() {
    _rigidbody = GetComponent<Rigidbody>();
    if (!_rigidbody) {
        Log::Warning("Vehicle on '" + name() + "' has no Rigidbody on its object: it will not drive");
        return;
    }
    PhysicsBody* body = _rigidbody->body();
    // Without a body yet, `_boundBody` stays null, so the first FixedUpdate that finds a body sees
    // a difference and binds then.
    if (!body || !isActiveAndEnabled()) return;
    _rigidbody->SetNeverSleep(true);  // a resting car must answer its wheels at once
    _dynamics = std::make_unique<CarDynamics>(*body, axles, drivetrain);
    // The resistances are copied in only here, which is why ApplySetup stores them before it
    // rebinds.
    _dynamics->dragArea = _dragArea;
    _dynamics->rollingResistance = _rollingResistance;
    _boundBody = body;
}

void Vehicle::FixedUpdate() {
    // The rigidbody may have been re-created (disabled and enabled again) or added later.
    PhysicsBody* body = _rigidbody ? _rigidbody->body() : nullptr;
    // The second test catches dynamics that have lost their body while the stored pointer still
    // compares equal.
    if (body != _boundBody || (_dynamics && !_dynamics->body())) {
        _dynamics.reset();
        _boundBody = nullptr;
        if (body) Bind();
    }
}

void Vehicle::LateUpdate() {
    const auto& wheels = axles.allWheels();
    for (std::size_t i = 0; i < wheelModels.size() && i < wheels.size(); ++i) {
        Transform* model = wheelModels[i];
        if (!model) continue;
        model->SetLocalPosition(wheels[i]->modelPosition());
        model->SetLocalRotation(wheels[i]->modelRotation());
    }
}

}  // namespace engine
