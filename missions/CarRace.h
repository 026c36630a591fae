#pragma once
// Placeholder until the race driver lands; replaced by the real class on merge.
#include "engine/core/Component.h"

class CarRace : public engine::Component {
public:
    void SetPrepared() {}
    void SetFinished() { _finished = true; }
    void SetHelp() { _ayuda = true; }
    void SetStopFactor(float value) { _stopFactor = value; }
    void SetRubberBandingValue(float value) { _rubber = value; }
    bool Finished() const { return _finished; }
    bool Help() const { return _ayuda; }
    float StopFactor() const { return _stopFactor; }
    float RubberBanding() const { return _rubber; }

private:
    bool _finished = false, _ayuda = false;
    float _stopFactor = 0.1f, _rubber = 1.0f;
};
