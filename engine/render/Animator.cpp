/*
 * Connects the state machine to the scene: clips become states, text becomes transitions, and
 * sampled values are written to transforms and renderers. Waking fills the player, and from then
 * on each advance updates it and applies the pose at once. Curves find their objects by path on
 * each use rather than through stored pointers, so children may come and go between frames.
 * Turning the ragdoll on stops both steps, and a hook receives the transforms that the last sample
 * moved. Enabled animators are also kept in one shared list.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cstdlib>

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
    // A local static is built on first use, so the list exists whenever the first animator asks
    // for it.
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
        .Field("speed", &Animator::_speed)
        .Field("transitions", &Animator::_transitions);
}

bool Animator::ParseTransition(const std::string& text, AnimatorTransition& out, std::string& error) {
    std::vector<std::string> words;
    std::size_t i = 0;
    // Splits on spaces only, and runs of them count as one. "idle -> open exit:1" gives four
    // words, with the conditions starting at index 3.
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) words.push_back(text.substr(i, j - i));
        i = j;
    }
    if (words.size() < 3 || words[1] != "->") {
        error = "a transition reads \"from -> to [trigger:T] [if:B] [ifnot:B] [exit:N]\"";
        return false;
    }
    // Clears whatever the caller had in `out`. A failure further down leaves it partly filled, so
    // use it only when this returns true.
    out = AnimatorTransition{};
    out.from = words[0] == "*" ? "" : words[0];
    out.to = words[2];
    for (std::size_t w = 3; w < words.size(); ++w) {
        const std::string& word = words[w];
        const std::size_t colon = word.find(':');
        // Without a colon the key is the whole word and the value is empty, so the word is refused
        // just below.
        const std::string key = word.substr(0, colon);
        const std::string value = colon == std::string::npos ? "" : word.substr(colon + 1);
        if (value.empty()) {
            error = fmt::format("\"{}\" needs a value after ':'", word);
            return false;
        }
        if (key == "trigger") {
            out.conditions.push_back({AnimatorCondition::Kind::Trigger, value});
        } else if (key == "if") {
            out.conditions.push_back({AnimatorCondition::Kind::IfTrue, value});
        } else if (key == "ifnot") {
            out.conditions.push_back({AnimatorCondition::Kind::IfFalse, value});
        } else if (key == "exit") {
            char* end = nullptr;
            const float t = std::strtof(value.c_str(), &end);
            // The three tests refuse text with no number, trailing characters as in "1x", and
            // negative values. Writing the last one as a negation also refuses NaN, which strtof
            // accepts and which compares false with everything.
            if (end == value.c_str() || *end != '\0' || !(t >= 0.0f)) {
                error = fmt::format("\"{}\" needs a number of plays (such as exit:1)", word);
                return false;
            }
            out.hasExitTime = true;
            out.exitTime = t;
        } else {
            error = fmt::format("\"{}\" is not trigger:, if:, ifnot: or exit:", word);
            return false;
        }
    }
    return true;
}

void Animator::Awake() {
    // The player works on its own copies of these two settings, so they are handed over before any
    // state is played.
    _player.updateMode = _updateMode;
    _player.speed = _speed;
    for (const AssetRef<AnimationClip>& ref : _clips) {
        auto clip = ref.Load();  // a missing clip is logged by Resources and skipped
        // The first clip that loads becomes the starting state, and two clips with the same name
        // share one state, the later replacing the earlier.
        if (clip) _player.AddState(clip->name, clip);
    }
    for (const std::string& text : _transitions) {
        AnimatorTransition t;
        std::string error;
        if (ParseTransition(text, t, error)) {
            _player.AddTransition(std::move(t));
        } else {
            Log::Error(fmt::format("Animator: {}: transition \"{}\": {}", name(), text, error));
        }
    }
    // This comes after the clips are added because Play refuses unknown states. An empty name
    // keeps the first loaded clip.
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
    // Shows the new state's first pose now instead of at the next Advance.
    Apply();
    return true;
}

Transform* Animator::Target(const std::string& path) const {
    return path.empty() ? transform() : transform()->Find(path);
}

std::vector<Transform*> Animator::Bones() const {
    std::vector<Transform*> bones;
    for (const AnimatedValue& v : _player.Values()) {
        // Float and colour curves move no transform. A child with both a position and a rotation
        // curve is listed once, and only the current state's clip counts.
        if (v.curve->property == AnimProperty::Float || v.curve->property == AnimProperty::Color) continue;
        Transform* t = Target(v.curve->target);
        if (t && std::find(bones.begin(), bones.end(), t) == bones.end()) bones.push_back(t);
    }
    return bones;
}

void Animator::SetRagdoll(bool on) {
    if (on == _player.Ragdoll()) return;
    // Collected before the switch, so the list reflects the last pose even if the player's own
    // hook changes something.
    const std::vector<Transform*> bones = Bones();
    _player.SetRagdoll(on);
    // An animator's own hook replaces the shared one; the two do not both run.
    const RagdollHook& hook = _hook ? _hook : DefaultHook();
    if (hook) hook(*this, on, bones);
}

void Animator::Advance(float scaledDelta, float unscaledDelta) {
    // Applying the held pose here would overwrite what physics does to the bones.
    if (_player.Ragdoll()) return;
    _player.Update(scaledDelta, unscaledDelta);
    Apply();
}

void Animator::Apply() {
    for (const AnimatedValue& v : _player.Values()) {
        // These are read by name through GetFloat, so their target path is not looked up.
        if (v.curve->property == AnimProperty::Float) continue;
        Transform* t = Target(v.curve->target);
        if (!t) continue;  // a missing child is not fatal: the rest of the pose still plays
        const glm::vec3 xyz(v.value);
        switch (v.curve->property) {
            case AnimProperty::Position: t->SetLocalPosition(xyz); break;
            case AnimProperty::Rotation: t->SetLocalEulerAngles(xyz); break;
            case AnimProperty::Scale: t->SetLocalScale(xyz); break;
            // The checks are independent: an object with several of these components has them all
            // coloured.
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
