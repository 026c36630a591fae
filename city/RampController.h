#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

/// One jump ramp: while live its ramp (`_ramp`, the deck the car drives up) stands; the player's car
/// driving through the trigger past its lip spends it: the ramp goes, that is stored per `_id`, and
/// `ramp` is raised once.
class RampController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RampController>& type);

    /// Reads whether the ramp is live and shows or hides its deck.
    void Init();
    bool isActive() const { return _active; }

    int _id = 0;
    engine::Ref<engine::GameObject> _ramp;

protected:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _active = false;
    bool _enabledOnce = false;
};
