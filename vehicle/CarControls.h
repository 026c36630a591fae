#pragma once
#include <string>

/// The driving inputs of one car, kept under the car's id in the scene's `ControlsManager`.
/// Whatever produces inputs (touch screens, the race driver, the network) writes here; the car's
/// controller copies the record once per frame, so an input source needs only the car's id.
class CarControls {
public:
    explicit CarControls(std::string carId) : id(std::move(carId)) {}

    /// Zero pedals and steering, no buttons, no gear letter (the controller then keeps its gear).
    /// The id stays.
    void Reset();

    std::string id;
    float steerInput = 0.0f;      ///< -1 full left .. +1 full right
    float brakeInput = 0.0f;      ///< 0..1
    float throttleInput = 0.0f;   ///< 0..1
    float handbrakeInput = 0.0f;  ///< 0..1
    bool startEngineInput = false;
    std::string gearInput;        ///< "P", "R", "N", "D" or empty
    bool rotate = false;          ///< the unflip button is held
    bool special = false;         ///< the special vehicle's action button was pressed
};
