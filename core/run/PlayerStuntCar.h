#pragma once
#include "core/IStuntCar.h"

class CarCollision;
class CarController;

/// The stunt scoring's view of the run's player car: its controller's readings and its crash
/// detection's contact. Either part may be missing (no contact is then in progress).
class PlayerStuntCar : public IStuntCar {
public:
    PlayerStuntCar(CarController* car, CarCollision* collision) : _car(car), _collision(collision) {}

    float Velo() const override;
    float VeloKmh() const override;
    float LateralSlip() const override;
    bool InAir() const override;
    float BodySpeed() const override;
    bool IsOpponent() const override;
    float TakeDistance() override;
    float TakeOver180Time() override;
    bool InCollision() const override;
    float LastCollisionFactor() const override;

private:
    CarController* _car;
    CarCollision* _collision;
};
