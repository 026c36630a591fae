#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

class CarCameras;
class CarController;

/// Chooses the car camera rig's view: close, medium and inside chase views from the car's camera
/// anchors ("Fixed_Camera_1" to "Fixed_Camera_3"), the drag race's fixed view ("Fixed_Camera_4"),
/// and the grey park view of the park missions.
class CarCamerasController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CarCamerasController>& type);

    /// The security-camera overlay of the park view (optional).
    engine::Ref<engine::GameObject> _securityCam;

    /// Binds the car, initialises the rig and places the camera beside the car, aimed at it.
    void SetInitialPosition(CarController* car);
    /// Selects view `index` (0 close, 1 medium, 2 inside, 3 drag race) on `target` (the car root);
    /// refused while parking.
    void SetCamera(int index, engine::Transform* target, bool newTarget);
    /// Close, medium, inside, close...; nothing in the drag race or without a car.
    void ChangeNextCamera();
    /// The park view: grey picture and security overlay.
    void SetParkCamera(engine::Transform* target, float height, float distance, float yawAngle, float pitchAngle);
    void SetNotParking();

    int Index() const { return i; }
    bool Parking() const { return _parking; }
    void SetFixedCameras(bool fixed) { _fixedCameras = fixed; }
    /// Whether the grey-scale picture is on (the camera's grey-scale pass).
    bool Grayscale() const { return _grayscale; }
    CarCameras* Rig() const { return carCameras; }

    /// The anchor named `name` (or tagged so, unless `nameOnly`) among `root`'s descendants.
    static engine::Transform* FindAnchor(engine::Transform* root, const char* name, bool nameOnly);

protected:
    void Awake() override;
    void Update() override;

private:
    void SetGrayscale(bool on);

    CarCameras* carCameras = nullptr;
    engine::Ref<CarController> _carController;
    int i = 0;
    bool _parking = false;
    bool _fixedCameras = false;
    bool _grayscale = false;
};
