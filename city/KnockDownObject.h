#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

/// A street object that stands in its own trigger until the player's car ("Car") hits it fast
/// enough: the base of the lamp posts and the barriers.
///
/// A touch makes the object's box solid and reads the speed of the touching collider's body. Above
/// `Threshold()` the object gets a body of its own (it falls) and is collided for good; slower, the
/// box turns back into a trigger 5 s later. A collider without a body is ignored: there is no speed
/// to read.
class KnockDownObject : public engine::Component {
public:
    /// Turns the object's box collider back into a trigger.
    void setTrigger();
    /// Destroys the object.
    void destroy();
    /// Whether the object has been knocked down.
    bool collided() const { return _collided; }

    /// How long a touched object stays solid, and a fallen lamp post lies, in seconds.
    static constexpr float kSettleSeconds = 5.0f;

protected:
    /// The speed of the car's body (m/s) above which a touch knocks the object down.
    virtual float Threshold() const = 0;
    /// The mass of the body a knocked-down object gets.
    virtual float FallingMass() const = 0;
    /// What else happens once the object is knocked down.
    virtual void OnKnockedDown() {}

    void OnTriggerEnter(engine::Collider& other) override;

    bool _collided = false;
};
