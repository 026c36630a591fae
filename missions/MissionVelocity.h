#pragma once
#include "missions/MissionEvent.h"

/// Stay above a minimum speed: once reached, the run ends when the car stays below it for more than
/// half a second, or when time runs out; pays 150 coins per whole second since the speed was reached.
class MissionVelocity : public MissionEvent {
public:
    static void Reflect(engine::TypeBuilder<MissionVelocity>& type);

    int getMinVelocity() const { return _velocity; }
    float getTimeOverMinSpeed() const { return _timeVelocityUp; }
    float TimeVelocityUp() const override { return _timeVelocityUp; }
    bool RiseVelocity() const { return _riseVelocity; }

protected:
    void Start() override;
    void Update() override;
    const char* Kind() const override { return "velocity"; }
    int Coins() const override;

private:
    int _velocity = 80;
    bool _riseVelocity = false;
    float _timeVelocityUp = 0.0f;
    float _timerLose = 0.0f;
};
