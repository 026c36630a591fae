#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

enum class LoopMode { leftToRight = 0, rightToLeft = 1, downToUp = 2, upToDown = 3 };

/// A looping belt: every object of `_List` moves `step` world units per physics step in the mode's
/// direction and, once past `destinyLimit`, starts again at `originLimit`. With `_unscaledTime`
/// each object also moves once per frame, so the belt goes on while the game is paused.
class LoopObjectMovement : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LoopObjectMovement>& type);

    /// Starts one per-frame movement routine for every object of the list.
    void StartMovement();

    std::vector<engine::Ref<engine::GameObject>> _List;
    engine::Ref<engine::GameObject> originLimit;
    engine::Ref<engine::GameObject> destinyLimit;
    float step = 0.0f;
    LoopMode mode = LoopMode::leftToRight;
    bool _unscaledTime = false;

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void Move(engine::GameObject& object) const;
    engine::Routine EveryFrame(engine::Ref<engine::GameObject> object);

    bool _started = false;
};
