#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/AnimationPlayer.h"

namespace engine {

class Transform;

/// Plays keyframed clips on its object and the children the curves name, through a small state
/// machine (AnimationPlayer). Advanced by the render module after every Update, so game code's
/// SetTrigger/SetBool of this frame already count.
class Animator : public Component {
public:
    /// Fields: "clips" (clip asset paths; each becomes a state named after its file), "defaultState",
    /// "updateMode" (Normal, UnscaledTime), "speed", and "transitions", one text each:
    ///     "idle -> open trigger:Open", "* -> broken if:Crashed", "open -> closing exit:1",
    ///     "closing -> idle ifnot:Stuck exit:1"   ("*" is any state; conditions all hold).
    static void Reflect(TypeBuilder<Animator>& type);
    /// Reads one transition text as above; false (and `error`) when it is malformed.
    static bool ParseTransition(const std::string& text, AnimatorTransition& out, std::string& error);

    /// Hands bones to physics (on) or takes them back (off). The physics side installs one for all
    /// animators; a single animator may set its own.
    using RagdollHook = std::function<void(Animator& animator, bool on, const std::vector<Transform*>& bones)>;
    static void SetDefaultRagdollHook(RagdollHook hook);

    AnimationPlayer& player() { return _player; }
    void AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f) {
        _player.AddState(name, std::move(clip), speed);
    }
    void AddTransition(AnimatorTransition t) { _player.AddTransition(std::move(t)); }
    bool Play(const std::string& state);
    void SetTrigger(const std::string& name) { _player.SetTrigger(name); }
    void ResetTrigger(const std::string& name) { _player.ResetTrigger(name); }
    void SetBool(const std::string& name, bool value) { _player.SetBool(name, value); }
    bool GetBool(const std::string& name) const { return _player.GetBool(name); }
    float GetFloat(const std::string& name, float fallback = 0.0f) const { return _player.GetFloat(name, fallback); }
    const std::string& currentState() const { return _player.CurrentState(); }

    AnimatorUpdateMode updateMode() const { return _player.updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _player.updateMode = mode; }
    float speed() const { return _player.speed; }
    void SetSpeed(float s) { _player.speed = s; }

    /// The ragdoll switch: on, animation stops and the bones go to physics.
    void SetRagdoll(bool on);
    bool ragdoll() const { return _player.Ragdoll(); }
    void SetRagdollHook(RagdollHook hook) { _hook = std::move(hook); }
    /// The transforms the clips move (the bones handed to physics).
    std::vector<Transform*> Bones() const;

    /// Advances and applies the pose (called by the render module; tests may call it).
    void Advance(float scaledDelta, float unscaledDelta);
    /// Every enabled animator.
    static const std::vector<Animator*>& All();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    Transform* Target(const std::string& path) const;

    AnimationPlayer _player;
    RagdollHook _hook;
    std::vector<AssetRef<AnimationClip>> _clips;
    std::string _defaultState;
    std::vector<std::string> _transitions;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    float _speed = 1.0f;
};

}  // namespace engine
