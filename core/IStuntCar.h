#pragma once

/// What the stunt scoring reads of the player's car each frame: a narrow view over the car's
/// controller and its crash detection, so the scoring rules are testable without a car or a scene.
///
/// Speeds are m/s except VeloKmh, the speed the HUD shows. TakeDistance and TakeOver180Time hand
/// over what the car has gathered since the last call and start its count again from 0.
class IStuntCar {
public:
    virtual ~IStuntCar() = default;
    /// Signed speed along the car's length, m/s (the controller's `velo`).
    virtual float Velo() const = 0;
    /// The displayed speed in km/h (`veloKmh`).
    virtual float VeloKmh() const = 0;
    /// Mean sideways slip of the rear wheels, signed (positive: sliding to the right).
    virtual float LateralSlip() const = 0;
    /// No wheel touches the ground.
    virtual bool InAir() const = 0;
    /// Length of the body's velocity, m/s.
    virtual float BodySpeed() const = 0;
    /// The car is a race opponent (its stunts raise no events).
    virtual bool IsOpponent() const = 0;
    /// Metres driven since the last call.
    virtual float TakeDistance() = 0;
    /// Seconds above 180 km/h since the last call.
    virtual float TakeOver180Time() = 0;
    /// A contact is in progress.
    virtual bool InCollision() const = 0;
    /// The crash factor of the latest contact (0 to 1).
    virtual float LastCollisionFactor() const = 0;
};
