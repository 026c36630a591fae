#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Mixer groups (a tree under "Master", each with a volume 0..1) and named states ("snapshots": a
/// volume per group) blended over time. Sources send their sound to a group; a group's effective
/// volume is its own times its parents'. A snapshot that does not name a group leaves it at 1.
class AudioMixer {
public:
    static constexpr const char* kMaster = "Master";

    AudioMixer();

    /// Adds a group under `parent` (which must exist); false if the name is taken or the parent unknown.
    bool AddGroup(const std::string& name, const std::string& parent = kMaster);
    bool HasGroup(std::string_view name) const;
    /// Adds or replaces a snapshot: volumes by group name.
    void AddSnapshot(const std::string& name, std::map<std::string, float> volumes);
    bool HasSnapshot(std::string_view name) const;

    /// Loads groups and snapshots from JSON: {"groups":[{"name":"Music","parent":"Master"}],
    /// "snapshots":{"allsound":{"Music":1}}}. False (and a warning) for malformed text; what was read
    /// before the fault is kept.
    bool LoadJson(std::string_view json);

    /// Starts blending from the current volumes to `snapshot` over `seconds` (<= 0: at once).
    /// False for an unknown snapshot, which changes nothing.
    bool TransitionTo(const std::string& snapshot, float seconds);
    /// Advances the blend by `deltaTime` real seconds.
    void Update(float deltaTime);
    /// The snapshot last transitioned to ("" before any).
    const std::string& CurrentSnapshot() const { return _target; }
    bool IsTransitioning() const { return _elapsed < _duration; }

    /// The group's own volume now; an unknown group reads as the master.
    float GroupVolume(std::string_view group) const;
    /// The group's volume times its parents' (what a source sent to it is multiplied by).
    float EffectiveVolume(std::string_view group) const;
    /// Sets a group's own volume at once (a running transition keeps blending the others).
    void SetGroupVolume(std::string_view group, float volume);

private:
    struct Group {
        std::string name;
        int parent = -1;
        float volume = 1.0f;
        float from = 1.0f;
        float to = 1.0f;
    };
    int IndexOf(std::string_view name) const;

    std::vector<Group> _groups;
    std::map<std::string, std::map<std::string, float>, std::less<>> _snapshots;
    std::string _target;
    float _elapsed = 0.0f;
    float _duration = 0.0f;
};

}  // namespace engine
