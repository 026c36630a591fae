#pragma once
#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

/// Plays an animation clip in real time, so it runs while the game is paused (the double-coins
/// popup's reward shows over a stopped game).
class PlayAnimUnscaled {
public:
    /// Plays state `clipName` of `animation`. With `useTimeScale` the clip just plays on game time
    /// and `onComplete` is never called. Otherwise it advances on real time; a looping clip plays
    /// for ever (no call), any other stops at its end and `onComplete` (when given) is called on a
    /// following frame. The routine belongs to the animator.
    static engine::RoutineHandle Play(engine::Animator& animation, const std::string& clipName, bool useTimeScale,
                                      std::function<void()> onComplete = {});
};
