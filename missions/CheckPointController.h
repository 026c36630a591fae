#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

/// A checkpoint: a trigger child of a mission template. Outside races it is passed when the
/// player's car drives through it while it is the active one; in races every car's pass goes to the
/// running race mission, which keeps each car's own count.
class CheckPointController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CheckPointController>& type);

    /// Switches the checkpoint's object on or off; switching on also finds the camera it faces.
    void SetActive(bool active);
    /// Takes the main camera of the run as the camera to face.
    void SetCamera();

    bool Passed() const { return _passed; }
    void SetPassed(bool passed) { _passed = passed; }
    bool Active() const { return _active; }

    /// The size of the trigger box the checkpoint makes when its object has no collider of its own.
    engine::Vector3 TriggerSize() const { return _triggerSize; }

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Update() override;

private:
    bool _passed = false;
    engine::Ref<engine::Transform> _cameraTransform;
    bool _active = false;
    // Wide enough to span a two-lane road with its pavements, tall enough for a truck.
    engine::Vector3 _triggerSize{14.0f, 6.0f, 3.0f};
};
