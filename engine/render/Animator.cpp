#include "engine/render/Animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {
std::vector<Animator*>& Live() {
    static std::vector<Animator*> v;
    return v;
}
Animator::RagdollHook& DefaultHook() {
    static Animator::RagdollHook hook;
    return hook;
}
}  // namespace

void Animator::SetDefaultRagdollHook(RagdollHook hook) { DefaultHook() = std::move(hook); }

const std::vector<Animator*>& Animator::All() { return Live(); }

void Animator::Reflect(TypeBuilder<Animator>& type) {
    type.Field("clips", &Animator::_clips)
        .Field("defaultState", &Animator::_defaultState)
        .Field("updateMode", &Animator::_updateMode)
        .Field("speed", &Animator::_speed);
}

void Animator::Awake() {
    _player.updateMode = _updateMode;
    _player.speed = _speed;
    for (const AssetRef<AnimationClip>& ref : _clips) {
        auto clip = ref.Load();  // a missing clip is logged by Resources and skipped
        if (clip) _player.AddState(clip->name, clip);
    }
    if (!_defaultState.empty()) Play(_defaultState);
}

void Animator::OnEnable() { Live().push_back(this); }

void Animator::OnDisable() {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool Animator::Play(const std::string& state) {
    if (!_player.Play(state)) {
        Log::Warning(fmt::format("Animator: {} has no state \"{}\"", name(), state));
        return false;
    }
    Apply();
    return true;
}

Transform* Animator::Target(const std::string& path) const {
    return path.empty() ? transform() : transform()->Find(path);
}

std::vector<Transform*> Animator::Bones() const {
    std::vector<Transform*> bones;
    for (const AnimatedValue& v : _player.Values()) {
        if (v.curve->property == AnimProperty::Float || v.curve->property == AnimProperty::Color) continue;
        Transform* t = Target(v.curve->target);
        if (t && std::find(bones.begin(), bones.end(), t) == bones.end()) bones.push_back(t);
    }
    return bones;
}

void Animator::SetRagdoll(bool on) {
    if (on == _player.Ragdoll()) return;
    const std::vector<Transform*> bones = Bones();
    _player.SetRagdoll(on);
    const RagdollHook& hook = _hook ? _hook : DefaultHook();
    if (hook) hook(*this, on, bones);
}

void Animator::Advance(float scaledDelta, float unscaledDelta) {
    if (_player.Ragdoll()) return;
    _player.Update(scaledDelta, unscaledDelta);
    Apply();
}

void Animator::Apply() {
    for (const AnimatedValue& v : _player.Values()) {
        if (v.curve->property == AnimProperty::Float) continue;
        Transform* t = Target(v.curve->target);
        if (!t) continue;  // a missing child is not fatal: the rest of the pose still plays
        const glm::vec3 xyz(v.value);
        switch (v.curve->property) {
            case AnimProperty::Position: t->SetLocalPosition(xyz); break;
            case AnimProperty::Rotation: t->SetLocalEulerAngles(xyz); break;
            case AnimProperty::Scale: t->SetLocalScale(xyz); break;
            case AnimProperty::Color:
                if (auto* mr = t->GetComponent<MeshRenderer>()) mr->material().color = v.value;
                if (auto* sr = t->GetComponent<SpriteRenderer>()) sr->SetColor(ToColor(v.value));
                if (auto* tm = t->GetComponent<TextMesh>()) tm->SetColor(v.value);
                break;
            case AnimProperty::Float: break;
        }
    }
}

}  // namespace engine
