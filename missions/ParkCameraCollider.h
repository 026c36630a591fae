#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

class CarCamerasController;
class CarController;

/// Near a park slot, switches the player's camera to a fixed parking view and the car to its gentle
/// parking clutch; further away (or on another level) gives the player's own view back.
class ParkCameraCollider : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ParkCameraCollider>& type);

    float height = 3.0f;
    float pitchAngle = 15.0f;
    float yawAngle = 45.0f;
    float distance = 10.0f;
    /// How near the car must come; 0 means `distance`.
    float distanceDetection = 0.0f;

    bool Parking() const { return parking; }

protected:
    void Start() override;
    void Update() override;

private:
    /// Takes the car and the camera controller from the run; false while they do not exist.
    bool TakeCar();

    engine::Ref<CarCamerasController> _carCameraController;
    engine::Ref<CarController> _carController;
    engine::Ref<engine::Transform> _carTransform;
    bool parking = false;
};
