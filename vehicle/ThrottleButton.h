#pragma once
#include "vehicle/BaseButtonInputIngame.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

/// A stand-alone throttle pedal: full throttle on the player's car while held, none otherwise.
class ThrottleButton : public BaseButtonInputIngame {
public:
    static void Reflect(engine::TypeBuilder<ThrottleButton>& type);

protected:
    void Update() override;
};
