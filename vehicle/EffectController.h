#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

/// Switches the scene's planar reflection effect by graphics quality: on above level 2 only.
class EffectController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EffectController>& type);
    /// The reflection effect's component (any component: it is only enabled or disabled).
    engine::Ref<engine::Component> generate2dReflection;
    static constexpr int kMinimumQuality = 2;

protected:
    void Update() override;
};
