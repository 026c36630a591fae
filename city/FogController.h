#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collider;
template <class T> class TypeBuilder;
}  // namespace engine

/// A trigger that switches the scene's fog to `fog` when the player's car ("Car") drives into it.
class FogController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FogController>& type);

    bool fog = false;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
