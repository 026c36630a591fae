/*
 * Starts an animator state and, for real-time play, a routine that adds up unscaled frame times to
 * find the clip's end. The routine measures time itself and does not ask the animator whether the
 * clip has finished.
 */
#include "ui/PlayAnimUnscaled.h"

#include "engine/core/Time.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"

namespace {
engine::Routine PlayOnRealTime(engine::Animator& animation, std::string clipName, std::function<void()> onComplete) {
    animation.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    const engine::AnimationClip* clip = animation.player().StateClip(clipName);
    // A state without a clip counts as length 0 and not looping, so it completes after the first
    // wait instead of hanging.
    const float length = clip ? clip->Length() : 0.0f;
    const bool loop = clip && clip->loop;
    float progress = 0.0f;
    while (true) {
        co_await engine::WaitForEndOfFrame();
        progress += engine::Time::unscaledDeltaTime();
        if (progress < length) continue;
        if (!loop) break;
        progress = 0.0f;  // a looping clip starts over and never completes
    }
    co_await engine::NextFrame();
    if (onComplete) onComplete();
}
}  // namespace

engine::RoutineHandle PlayAnimUnscaled::Play(engine::Animator& animation, const std::string& clipName, bool useTimeScale,
                                             std::function<void()> onComplete) {
    animation.Play(clipName);
    // No routine exists on this path, so the returned handle is empty and `onComplete` is dropped.
    if (useTimeScale) return {};
    return animation.StartRoutine(PlayOnRealTime(animation, clipName, std::move(onComplete)));
}
