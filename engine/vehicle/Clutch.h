#pragma once

namespace engine {

/// The friction clutch between engine and gearbox.
class Clutch {
public:
    float engageRPM = 1600.0f;  ///< the automatic clutch is fully closed from this engine speed
    float maxTorque = 260.0f;   ///< N m the closed clutch can pass before it slips

    /// 0 open .. 1 closed. Values outside are clamped.
    void setClutchPosition(float position);
    float clutchPosition() const { return _position; }
    /// Torque it can pass at the current position.
    float capacity() const { return maxTorque * _position; }

private:
    float _position = 1.0f;
};

}  // namespace engine
