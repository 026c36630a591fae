/*
 * Keeps the group tree in a flat vector, linked by parent index, and blends all groups towards a
 * snapshot. TransitionTo records a start and an end volume for each group, Update moves the
 * volumes between them, and EffectiveVolume multiplies up the parent chain. Groups are only
 * appended and a parent must exist first, so a parent's index is lower than its child's and each
 * walk ends at the master.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
// NaN and infinity become full volume, so they cannot spread through the products in
// EffectiveVolume.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
}  // namespace

// The master must stay at index 0 with parent -1: unknown names fall back to index 0, and walks up
// the tree stop at -1.
AudioMixer::AudioMixer() { _groups.push_back(Group{kMaster, -1}); }

int AudioMixer::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        if (_groups[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
    const int p = IndexOf(parent);
    if (name.empty() || IndexOf(name) >= 0 || p < 0) return false;
    Group group;
    group.name = name;
    group.parent = p;
    _groups.push_back(group);
    return true;
}

bool AudioMixer::HasGroup(std::string_view name) const { return IndexOf(name) >= 0; }

void AudioMixer::AddSnapshot(const std::string& name, std::map<std::string, float> volumes) {
    for (auto& [group, volume] : volumes) volume = Clamp01(volume);
    _snapshots[name] = std::move(volumes);
}

bool AudioMixer::HasSnapshot(std::string_view name) const { return _snapshots.find(name) != _snapshots.end(); }

bool AudioMixer::LoadJson(std::string_view json) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("audio: mixer description is not a JSON object");
        return false;
    }
    bool ok = true;
    if (auto groups = doc.find("groups"); groups != doc.end() && groups->is_array()) {
        for (const auto& g : *groups) {
            const auto name = g.is_object() ? g.value("name", std::string()) : std::string();
            const auto parent = g.is_object() ? g.value("parent", std::string(kMaster)) : std::string();
            // AddGroup also refuses a name that is already there, which is accepted here, so the
            // same document can be loaded twice; the group keeps its first parent. A child listed
            // before its parent fails, since groups are added in document order.
            if (!AddGroup(name, parent) && !HasGroup(name)) {
                Log::Warning("audio: mixer group '" + name + "' has no parent '" + parent + "'");
                ok = false;
            }
        }
    }
    if (auto snapshots = doc.find("snapshots"); snapshots != doc.end() && snapshots->is_object()) {
        for (const auto& [name, volumes] : snapshots->items()) {
            if (!volumes.is_object()) {
                ok = false;
                continue;
            }
            std::map<std::string, float> parsed;
            for (const auto& [group, volume] : volumes.items()) {
                if (volume.is_number()) parsed[group] = volume.get<float>();
                // An unknown group only warns. Its volume stays in the snapshot and counts if the
                // group exists by the time of a transition.
                if (!HasGroup(group)) Log::Warning("audio: snapshot '" + name + "' names unknown group '" + group + "'");
            }
            AddSnapshot(name, std::move(parsed));
        }
    }
    return ok;
}

bool AudioMixer::TransitionTo(const std::string& snapshot, float seconds) {
    const auto it = _snapshots.find(snapshot);
    if (it == _snapshots.end()) {
        Log::Warning("audio: unknown mixer snapshot '" + snapshot + "'");
        return false;
    }
    _target = snapshot;
    for (Group& g : _groups) {
        const auto v = it->second.find(g.name);
        // Starting from the present volume lets a new transition interrupt a running one without a
        // jump.
        g.from = g.volume;
        g.to = v == it->second.end() ? 1.0f : v->second;
    }
    _elapsed = 0.0f;
    _duration = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    // With no duration this puts the target volumes in place at once; otherwise it leaves the
    // volumes where they are.
    Update(0.0f);
    return true;
}

void AudioMixer::Update(float deltaTime) {
    if (std::isfinite(deltaTime) && deltaTime > 0.0f) _elapsed += deltaTime;
    const float t = _duration > 0.0f ? std::min(_elapsed / _duration, 1.0f) : 1.0f;
    if (_duration <= 0.0f) _elapsed = 0.0f;
    // Going from 1 to 0.2 over 2 s, after 0.5 s t is 0.25 and the volume 0.8. Once t reaches 1 the
    // result stays at the end volume.
    for (Group& g : _groups) g.volume = g.from + (g.to - g.from) * t;
}

float AudioMixer::GroupVolume(std::string_view group) const {
    const int i = IndexOf(group);
    return _groups[static_cast<std::size_t>(i < 0 ? 0 : i)].volume;
}

float AudioMixer::EffectiveVolume(std::string_view group) const {
    int i = IndexOf(group);
    if (i < 0) i = 0;
    float volume = 1.0f;
    // A group at 0.5 under one at 0.8, with the master at 0.5, gives 0.2.
    for (; i >= 0; i = _groups[static_cast<std::size_t>(i)].parent) volume *= _groups[static_cast<std::size_t>(i)].volume;
    return volume;
}

void AudioMixer::SetGroupVolume(std::string_view group, float volume) {
    const int i = IndexOf(group);
    if (i < 0) return;
    Group& g = _groups[static_cast<std::size_t>(i)];
    // All three are set because Update recomputes the volume from the other two and would undo a
    // change to the volume alone.
    g.volume = g.from = g.to = Clamp01(volume);
}

}  // namespace engine
