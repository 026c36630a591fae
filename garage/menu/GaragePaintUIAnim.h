#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine

/// The paint selector's animator: it slides the paint header in when the paint list opens and out
/// when it closes.
class GaragePaintUIAnim : public engine::Component {
public:
    static constexpr const char* ENTER_TRIGGER = "paint_enter_transition";
    static constexpr const char* EXIT_TRIGGER = "paint_exit_transition";

    static void Reflect(engine::TypeBuilder<GaragePaintUIAnim>& type);

    /// Fires the enter trigger.
    void EnterSelectorPaints();
    /// Fires the exit trigger.
    void ExitSelectorPaints();

    engine::Ref<engine::Animator> _animator;

private:
    engine::Animator* animator();
};
