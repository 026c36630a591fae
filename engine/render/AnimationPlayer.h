#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/AnimationClip.h"

namespace engine {

/// Which clock drives an animation.
enum class AnimatorUpdateMode {
    Normal,        ///< scaled game time: stops when the game is paused
    UnscaledTime,  ///< real time: runs in pause screens and slow motion alike
};

/// A condition on a transition: a trigger that was set, or a bool parameter's value.
struct AnimatorCondition {
    enum class Kind { Trigger, IfTrue, IfFalse };
    Kind kind = Kind::Trigger;
    std::string parameter;
};

/// A move from one state to another (from "" = from any state) once every condition holds and, when
/// `hasExitTime` is set, the state has played `exitTime` of its clip (1 = to the end).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

/// A small state machine over clips: named states, triggers and bools, played on scaled or unscaled
/// time, with a ragdoll switch that stops animating and hands the bones to physics through a hook.
/// No blending between states: a transition cuts to the new state's first frame.
class AnimationPlayer {
public:
    /// Adds (or replaces) a state playing `clip` at `speed`. The first state added is the default.
    void AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    void AddTransition(AnimatorTransition transition);

    /// Jumps to a state now (no transition); false when there is no such state.
    bool Play(const std::string& state);
    /// Sets a trigger; it stays set until a transition uses it (or ResetTrigger).
    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return _triggers.count(name) != 0; }
    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    bool GetBool(const std::string& name) const;

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    /// Multiplies every state's speed.
    float speed = 1.0f;

    /// Advances by the delta of the chosen clock, takes at most one transition, and samples the pose.
    void Update(float scaledDelta, float unscaledDelta);

    /// The current state's name ("" before any state exists).
    const std::string& CurrentState() const { return _current; }
    /// The clip of state `name`, or null when there is no such state.
    const AnimationClip* StateClip(const std::string& name) const {
        const auto it = _states.find(name);
        return it == _states.end() ? nullptr : it->second.clip.get();
    }
    /// Seconds the current state has played (after speed).
    float StateTime() const { return _time; }
    /// How far through its clip the current state is: 0 at the start, 1 at the end of one play
    /// (above 1 for loops that came round).
    float NormalizedTime() const;
    /// The pose sampled by the last Update (or Play).
    const std::vector<AnimatedValue>& Values() const { return _values; }
    /// The last sampled value of a Float curve named `name`, or `fallback`.
    float GetFloat(const std::string& name, float fallback = 0.0f) const;

    /// Switches the ragdoll on or off. While on, the player holds still and the hook (if set) has
    /// handed the bones to physics; switching off takes them back.
    void SetRagdoll(bool on);
    bool Ragdoll() const { return _ragdoll; }
    void SetRagdollHook(std::function<void(bool)> hook) { _ragdollHook = std::move(hook); }

private:
    struct State {
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
    };
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Resample();

    std::map<std::string, State> _states;
    std::vector<AnimatorTransition> _transitions;
    std::set<std::string> _triggers;
    std::map<std::string, bool> _bools;
    std::string _current;
    float _time = 0.0f;
    std::vector<AnimatedValue> _values;
    bool _ragdoll = false;
    std::function<void(bool)> _ragdollHook;
};

}  // namespace engine
