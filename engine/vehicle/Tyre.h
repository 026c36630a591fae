#pragma once

namespace engine {

/// What the tyre can give for a slip: the largest forward and sideways forces at this load.
struct TyreForces {
    float maxLongitudinal = 0.0f;  ///< N, magnitude
    float maxLateral = 0.0f;       ///< N, magnitude
};

/// A combined-slip tyre: grip rises with slip to a peak, then falls a little as the tyre slides.
/// Forward and sideways slip share one friction circle, so a locked or spinning wheel loses its
/// side grip (that is what lets the handbrake swing the tail out).
class Tyre {
public:
    float friction = 1.05f;       ///< peak friction coefficient on tarmac
    float peakSlipRatio = 0.10f;  ///< forward slip ratio of the grip peak
    float peakSlipAngle = 0.10f;  ///< side slip angle of the grip peak, radians
    float slideGrip = 0.80f;      ///< share of the peak left when fully sliding (0.5..1)

    /// Forward slip ratio: (rim speed - ground speed) / ground speed, with a floor on the speed
    /// so a car at rest reads sensibly.
    static float slipRatio(float rimSpeed, float groundSpeed);
    /// Side slip angle in radians, signed: positive when the contact slides to the wheel's right.
    static float slipAngle(float lateralSpeed, float groundSpeed);

    /// Force limits for these slips under `load` newtons, before grip factors.
    TyreForces forces(float load, float slipRatio, float slipAngle) const;

    /// The normalised readings the car logic uses: below 1 in ordinary driving, 1 to 3 in a skid.
    /// One unit is 2.5 times the peak slip, so the grip peak reads 0.4 and a locked wheel -3.3.
    float longitudinalReading(float slipRatio) const;
    float lateralReading(float slipAngle) const;

    static constexpr float kReadingScale = 2.5f;
    static constexpr float kLowSpeed = 1.0f;  ///< m/s floor of the slip denominators
};

}  // namespace engine
