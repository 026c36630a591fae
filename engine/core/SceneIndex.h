#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ObjectHandle.h"

namespace engine {

class Component;
class GameObject;

/// Look-ups by name, tag and component kind over the loaded scenes, without walking them.
///
/// Each table is built by one walk of the loaded scenes the first time it is asked after a scene
/// load, in hierarchy order; objects and components made later are added as they appear, renames
/// and re-tags too. The kinds share one walk: it files every component under its concrete type, and
/// a kind asked later is gathered from the types that are of it, one test a type, so a kind first
/// asked in the middle of a run costs a pass over its own components, not over the city's.
/// Entries are checked when read (still alive, still that name or tag, in a loaded scene, active
/// where asked), so what was destroyed or renamed simply drops out. A traffic car
/// looking for its nearest waypoint then reads the waypoint list, not every object of the city.
class SceneIndex {
public:
    /// Tells whether `c` is of the kind a table lists (a `dynamic_cast` test).
    using KindTest = bool (*)(const Component*);

    /// Forgets every table: the next question walks the scenes again (after a scene load).
    void Invalidate();

    /// Hooks from the objects: a component attached, an object made or renamed, an object re-tagged.
    void OnComponentAdded(Component& component);
    void OnObjectNamed(GameObject& object);
    void OnObjectTagged(GameObject& object);

    /// Components of one kind (the test's), in hierarchy order then creation order; `first` stops at one.
    std::vector<Component*> Components(std::type_index kind, KindTest test, bool includeInactive, bool first);
    /// The first active object with that name (a plain name, no path), or null.
    GameObject* FirstNamed(std::string_view name);
    /// Active objects with that tag; `first` stops at one.
    std::vector<GameObject*> Tagged(std::string_view tag, bool first);

    /// A number that changes whenever the table of that kind is built, grows or is forgotten (never
    /// repeated, in any world), 0 while there is none: what was derived from the table (a grid of the
    /// waypoints) may be kept while it stays the same. Destroyed entries do not change it.
    std::uint64_t Version(std::type_index kind) const;

    /// How many scene walks the tables took so far (for tests and benchmarks).
    int walks() const { return _walks; }

private:
    struct Kind {
        KindTest test = nullptr;
        std::vector<ObjectHandle> items;
        std::uint64_t version = 0;
        // The test's answer for each concrete type met so far: one test a type, not one a component.
        std::unordered_map<const std::type_info*, bool> verdicts;
        bool Is(const Component& c);
    };
    // A component filed under its concrete type, with its place in hierarchy then creation order.
    struct Filed {
        ObjectHandle handle;
        std::uint64_t order = 0;
    };
    using TypeTable = std::unordered_map<const std::type_info*, std::vector<Filed>>;
    struct Keyed {
        std::vector<ObjectHandle> items;
        bool mayRepeat = false;  // an object re-added after a rename or re-tag
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using KeyedTable = std::unordered_map<std::string, Keyed, KeyHash, std::equal_to<>>;

    void BuildTypes();
    void CompactTypes();
    void BuildNames();
    void BuildTags();
    static void Add(KeyedTable& table, const std::string& key, ObjectHandle handle);
    static std::vector<GameObject*> Read(Keyed& entry, std::string_view key, bool byName, bool first);

    std::unordered_map<std::type_index, Kind> _kinds;
    TypeTable _types;
    bool _typesBuilt = false;
    std::uint64_t _nextOrder = 0;
    // Entries filed since the last sweep of destroyed ones, and how many the sweep left.
    std::size_t _filedSinceSweep = 0;
    std::size_t _filedAtSweep = 0;
    KeyedTable _names;
    KeyedTable _tags;
    bool _namesBuilt = false;
    bool _tagsBuilt = false;
    int _walks = 0;
};

}  // namespace engine
