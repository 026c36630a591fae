/*
 * Builds a driveable car from plain tuning values. Setup starts from the engine's reference car
 * and overwrites what the template describes; Awake makes sure the collider, rigidbody and vehicle
 * exist, applies that set-up and then lists the wheel models. Reflect publishes the tuning values
 * to the type registry.
 */
#include "vehicle/CarBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/ReferenceCar.h"
#include "engine/vehicle/Vehicle.h"

// A tuning value added to the class must be added to this list too, or the registry will not know
// it.
void CarBody::Reflect(engine::TypeBuilder<CarBody>& type) {
    engine::EnumNames::Register<eDriveType>({{"Front", 0}, {"Rear", 1}, {"All", 2}});
    type.Field("_mass", &CarBody::_mass)
        .Field("_bodySize", &CarBody::_bodySize)
        .Field("_bodyCenter", &CarBody::_bodyCenter)
        .Field("_centerOfMass", &CarBody::_centerOfMass)
        .Field("_dragArea", &CarBody::_dragArea)
        .Field("_wheelRadius", &CarBody::_wheelRadius)
        .Field("_track", &CarBody::_track)
        .Field("_frontAxleZ", &CarBody::_frontAxleZ)
        .Field("_rearAxleZ", &CarBody::_rearAxleZ)
        .Field("_wheelHolderHeight", &CarBody::_wheelHolderHeight)
        .Field("_suspensionTravel", &CarBody::_suspensionTravel)
        .Field("_springRate", &CarBody::_springRate)
        .Field("_damperRate", &CarBody::_damperRate)
        .Field("_tyreFriction", &CarBody::_tyreFriction)
        .Field("_maxSteerAngle", &CarBody::_maxSteerAngle)
        .Field("_frontBrakeTorque", &CarBody::_frontBrakeTorque)
        .Field("_rearBrakeTorque", &CarBody::_rearBrakeTorque)
        .Field("_handbrakeTorque", &CarBody::_handbrakeTorque)
        .Field("_drive", &CarBody::_drive)
        .Field("_gearRatios", &CarBody::_gearRatios)
        .Field("_finalDriveRatio", &CarBody::_finalDriveRatio)
        .Field("_maxPower", &CarBody::_maxPower)
        .Field("_maxPowerRPM", &CarBody::_maxPowerRPM)
        .Field("_maxTorque", &CarBody::_maxTorque)
        .Field("_maxTorqueRPM", &CarBody::_maxTorqueRPM)
        .Field("_minRPM", &CarBody::_minRPM)
        .Field("_maxRPM", &CarBody::_maxRPM)
        .Field("_shiftUpRPM", &CarBody::_shiftUpRPM)
        .Field("_shiftDownRPM", &CarBody::_shiftDownRPM)
        .Field("_clutchEngageRPM", &CarBody::_clutchEngageRPM)
        .Field("_clutchMaxTorque", &CarBody::_clutchMaxTorque)
        .Field("_electricEngine", &CarBody::_electricEngine);
}

engine::CarSetup CarBody::Setup() const {
    // Settings that are not assigned below keep the reference car's values, for example the tyre
    // parameters other than friction.
    engine::CarSetup s = engine::ReferenceCar::setup();
    // Keeps a zero or negative template value away from the physics: -5 becomes 1 kg.
    s.mass = std::max(_mass, 1.0f);
    // The package wants half sizes, while the collider in Awake takes the full size: 1.7 x 0.7 x
    // 4.2 m becomes 0.85 x 0.35 x 2.1.
    s.bodyHalfExtents = _bodySize * 0.5f;
    s.centerOfMass = _centerOfMass;
    s.dragArea = _dragArea;
    engine::Axles& a = s.axles;
    a.wheelHolderHeight = _wheelHolderHeight;
    for (engine::Wheel* w : a.allWheels()) {
        w->radius = _wheelRadius;
        w->suspensionTravel = _suspensionTravel;
        w->springRate = _springRate;
        w->damperRate = _damperRate;
        w->tyre.friction = _tyreFriction;
    }
    // Steering belongs to the front wheels and the handbrake to the rear ones. The zeros in both
    // loops are written out so that nothing from the reference car remains there.
    for (engine::Wheel* w : {&a.frontAxle.leftWheel, &a.frontAxle.rightWheel}) {
        w->maxSteerAngle = _maxSteerAngle;
        w->maxBrakeTorque = _frontBrakeTorque;
        w->maxHandbrakeTorque = 0.0f;
    }
    for (engine::Wheel* w : {&a.rearAxle.leftWheel, &a.rearAxle.rightWheel}) {
        w->maxSteerAngle = 0.0f;
        w->maxBrakeTorque = _rearBrakeTorque;
        w->maxHandbrakeTorque = _handbrakeTorque;
    }
    // The track value is already half the width, so it is used directly: 0.75 puts the wheels at x
    // = -0.75 and 0.75, 1.5 m apart. Left is negative x.
    a.frontAxle.leftWheel.localPosition = {-_track, 0.0f, _frontAxleZ};
    a.frontAxle.rightWheel.localPosition = {_track, 0.0f, _frontAxleZ};
    a.rearAxle.leftWheel.localPosition = {-_track, 0.0f, _rearAxleZ};
    a.rearAxle.rightWheel.localPosition = {_track, 0.0f, _rearAxleZ};
    // Each axle is switched off only by the opposite drive type, so All leaves both powered, while
    // Front gives true here and false for the rear.
    a.frontAxle.powered = _drive != eDriveType::Rear;
    a.rearAxle.powered = _drive != eDriveType::Front;
    engine::Drivetrain& d = s.drivetrain;
    // A gearbox needs reverse, neutral and a forward gear; a template without them keeps the
    // reference gearbox rather than a car that cannot move.
    if (_gearRatios.size() >= 3) d.gearRatios = _gearRatios;
    d.finalDriveRatio = _finalDriveRatio;
    d.maxPower = _maxPower;
    d.maxPowerRPM = _maxPowerRPM;
    d.maxTorque = _maxTorque;
    d.maxTorqueRPM = _maxTorqueRPM;
    d.minRPM = _minRPM;
    d.maxRPM = _maxRPM;
    d.shiftUpRPM = _shiftUpRPM;
    d.shiftDownRPM = _shiftDownRPM;
    d.clutch.engageRPM = _clutchEngageRPM;
    d.clutch.maxTorque = _clutchMaxTorque;
    d.electricEngine = _electricEngine;
    return s;
}

void CarBody::Awake() {
    engine::GameObject* car = gameObject();
    auto* box = car->GetComponent<engine::BoxCollider>();
    // Components already on the object are reused and only missing ones are added, so the car
    // never ends up with a second collider, rigidbody or vehicle from here.
    if (!box) box = car->AddComponent<engine::BoxCollider>();
    box->SetSize(_bodySize);
    box->SetCenter(_bodyCenter);
    // Added ahead of the vehicle, so the body is already present when the set-up is applied.
    if (!car->GetComponent<engine::Rigidbody>()) car->AddComponent<engine::Rigidbody>();
    auto* vehicle = car->GetComponent<engine::Vehicle>();
    if (!vehicle) vehicle = car->AddComponent<engine::Vehicle>();
    vehicle->ApplySetup(Setup());
    vehicle->wheelModels.clear();
    // The list position tells which wheel a model belongs to, in the order front left, front
    // right, rear left, rear right.
    for (const char* name : {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"}) {
        engine::Transform* model = nullptr;
        for (int i = 0; i < transform()->childCount(); ++i)
            if (transform()->GetChild(i)->gameObject()->name() == name) model = transform()->GetChild(i);
        // A missing model still takes its place as null. Without Wheel_FR the list reads FL, null,
        // RL, RR; skipping the entry would move the rear models onto the wrong wheels.
        vehicle->wheelModels.push_back(model);
    }
}
