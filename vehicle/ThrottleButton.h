#pragma once
#include "vehicle/BaseButtonInputIngame.h"

/// A stand-alone throttle pedal: full throttle on the player's car while held, none otherwise.
class ThrottleButton : public BaseButtonInputIngame {
protected:
    void Update() override;
};
