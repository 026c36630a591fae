/*
 * Runs a state machine whose current state decides which clip is sampled. An update advances the
 * state's time, tests the transitions in the order they were added, and then samples the clip into
 * a list that is rebuilt from scratch. Readers of that list see the last sample, not the live
 * time. Once a first state exists, the current name stays a key of the state map, because the code
 * that changes it checks for the state or has just added it.
 */
#include "engine/render/AnimationPlayer.h"

namespace engine {

void AnimationPlayer::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, float stateSpeed) {
    _states[name] = State{std::move(clip), stateSpeed};
    if (_current.empty()) {
        _current = name;
        _time = 0.0f;
    }
    // The sampled values point into the clip: resample when the current state's clip changed.
    if (_current == name) Resample();
}

void AnimationPlayer::AddTransition(AnimatorTransition transition) { _transitions.push_back(std::move(transition)); }

bool AnimationPlayer::Play(const std::string& state) {
    if (_states.find(state) == _states.end()) return false;
    _current = state;
    _time = 0.0f;
    Resample();
    return true;
}

bool AnimationPlayer::GetBool(const std::string& name) const {
    auto it = _bools.find(name);
    // A bool that was not set reads as false, so IfFalse holds for it.
    return it != _bools.end() && it->second;
}

float AnimationPlayer::NormalizedTime() const {
    auto it = _states.find(_current);
    if (it == _states.end() || !it->second.clip) return 0.0f;
    const float len = it->second.clip->Length();
    // The time is not wrapped, so 3 s into a looping 2 s clip gives 1.5. A clip of zero length
    // counts as played out, which lets exit-time transitions leave it.
    return len > 0.0f ? _time / len : 1.0f;
}

float AnimationPlayer::GetFloat(const std::string& name, float fallback) const {
    for (const AnimatedValue& v : _values) {
        if (v.curve->property == AnimProperty::Float && v.curve->name == name) return v.value.x;
    }
    return fallback;
}

bool AnimationPlayer::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        switch (c.kind) {
            case AnimatorCondition::Kind::Trigger:
                if (!IsTriggerSet(c.parameter)) return false;
                break;
            case AnimatorCondition::Kind::IfTrue:
                if (!GetBool(c.parameter)) return false;
                break;
            case AnimatorCondition::Kind::IfFalse:
                if (GetBool(c.parameter)) return false;
                break;
        }
    }
    return !t.hasExitTime || NormalizedTime() >= t.exitTime;
}

void AnimationPlayer::Update(float scaledDelta, float unscaledDelta) {
    if (_ragdoll || _current.empty()) return;
    const float dt = updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta;
    _time += dt * speed * _states[_current].speed;
    for (const AnimatorTransition& t : _transitions) {
        // Skipping transitions to the current state keeps a from-any-state one from restarting its
        // target on each update while its conditions hold.
        if ((!t.from.empty() && t.from != _current) || t.to == _current) continue;
        if (_states.find(t.to) == _states.end() || !ConditionsHold(t)) continue;
        // A trigger is spent by the transition that used it, so one press moves one step.
        for (const AnimatorCondition& c : t.conditions) {
            if (c.kind == AnimatorCondition::Kind::Trigger) _triggers.erase(c.parameter);
        }
        _current = t.to;
        _time = 0.0f;
        // The first match wins, so earlier transitions take priority.
        break;
    }
    Resample();
}

void AnimationPlayer::Resample() {
    _values.clear();
    auto it = _states.find(_current);
    // A state without a clip leaves the list empty.
    if (it == _states.end() || !it->second.clip) return;
    it->second.clip->Sample(it->second.clip->LocalTime(_time), _values);
}

void AnimationPlayer::SetRagdoll(bool on) {
    // The hook runs only on a real change, so repeated calls do not hand the bones over twice.
    if (on == _ragdoll) return;
    _ragdoll = on;
    if (_ragdollHook) _ragdollHook(on);
}

}  // namespace engine
