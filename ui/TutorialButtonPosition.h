#pragma once
#include "core/SettingsTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
template <class T> class TypeBuilder;
}  // namespace engine

/// Marks a real button of another screen as the one the first-run tutorial highlights in `_step`:
/// the overlay copies the marked object onto its own canvas and points its hand at the copy.
class TutorialButtonPosition : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TutorialButtonPosition>& type);

    eTutorialState TutorialStep() const { return _step; }
    /// The real button behind the copy; the marked object's own button when none is set.
    engine::Button* Button() const;

    eTutorialState _step = eTutorialState::cashbuycar;
    engine::Ref<engine::Button> _button;
};
