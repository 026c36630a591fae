/*
 * Answers component, name and tag lookups from tables instead of walking the scenes each time. The
 * first query of each sort walks the loaded scenes; after that the On... calls file additions,
 * until Invalidate drops the tables. They hold handles, and an entry is not removed at the moment
 * its object is destroyed, renamed or re-tagged: a later read that reaches it drops it. Components
 * are filed by concrete type in _types and by requested kind in _kinds, so a new kind is answered
 * from _types without another walk.
 */
#include "engine/core/SceneIndex.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Every object of the loaded scenes, inactive ones included, in hierarchy order.
template <class F>
void WalkLoadedScenes(F&& visit) {
    World::Require().sceneManager().ForEachLoadedScene([&](Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) root->ForEachInHierarchy(visit, true);
    });
}

bool InLoadedScene(const GameObject& go) { return go.scene() && go.scene()->isLoaded(); }

// Table versions are drawn from one counter for every world, so a version seen once never names
// another table.
std::uint64_t NextVersion() {
    // The first version drawn is 1, which leaves 0 free for Version to mean that there is no
    // table.
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

}  // namespace

void SceneIndex::Invalidate() {
    _kinds.clear();
    _types.clear();
    _typesBuilt = false;
    _filedSinceSweep = 0;
    _filedAtSweep = 0;
    _names.clear();
    _tags.clear();
    _namesBuilt = false;
    _tagsBuilt = false;
}

void SceneIndex::OnComponentAdded(Component& component) {
    if (_typesBuilt) {
        // After a sweep that left 10000 entries, the next comes on the 10001st addition; small
        // tables wait for the 4097th.
        _types[&typeid(component)].push_back({component.handle(), _nextOrder++});
        // Pedestrians and effects come and go all run long: sweep the destroyed out now and then,
        // so the filing grows with what lives, not with what ever lived.
        if (++_filedSinceSweep > std::max<std::size_t>(4096, _filedAtSweep)) CompactTypes();
    }
    for (auto& [kind, entry] : _kinds)
        if (entry.Is(component)) {
            // Appending keeps the list in filing order, and the new version tells holders of the
            // old one that the list has grown.
            entry.items.push_back(component.handle());
            entry.version = NextVersion();
        }
}

// The test runs once per concrete type and its verdict is reused, so it must depend on the type
// alone, not on the component's state.
bool SceneIndex::Kind::Is(const Component& c) {
    auto [it, added] = verdicts.try_emplace(&typeid(c), false);
    if (added) it->second = test(&c);
    return it->second;
}

std::uint64_t SceneIndex::Version(std::type_index kind) const {
    auto it = _kinds.find(kind);
    return it == _kinds.end() ? 0 : it->second.version;
}

void SceneIndex::OnObjectNamed(GameObject& object) {
    if (_namesBuilt) Add(_names, object.name(), object.handle());
}

void SceneIndex::OnObjectTagged(GameObject& object) {
    if (_tagsBuilt) Add(_tags, object.tag(), object.handle());
}

// mayRepeat is only a suspicion: a second object with the same name sets it too, and Read clears
// it after a full pass.
void SceneIndex::Add(KeyedTable& table, const std::string& key, ObjectHandle handle) {
    auto [it, added] = table.try_emplace(key);
    Keyed& entry = it->second;
    // An object named or tagged once more under a key it had before would be listed twice.
    if (!added && !entry.items.empty()) entry.mayRepeat = true;
    entry.items.push_back(handle);
}

std::vector<Component*> SceneIndex::Components(std::type_index kind, KindTest test, bool includeInactive, bool first) {
    auto [it, added] = _kinds.try_emplace(kind);
    Kind& entry = it->second;
    if (added) {
        entry.test = test;
        entry.version = NextVersion();
        BuildTypes();
        // Every component of one concrete type answers the test alike: one live one is asked.
        std::vector<const Filed*> gathered;
        for (const auto& [type, filed] : _types) {
            const Component* sample = nullptr;
            for (const Filed& f : filed)
                if ((sample = static_cast<const Component*>(ObjectTable::Resolve(f.handle)))) break;
            // A type with no live component is skipped; one added later reaches the list through
            // OnComponentAdded.
            if (!sample || !entry.Is(*sample)) continue;
            for (const Filed& f : filed) gathered.push_back(&f);
        }
        // _types groups by type, so orders 0 and 3 from one type and 1 from another are merged
        // back into 0, 1, 3.
        std::sort(gathered.begin(), gathered.end(), [](const Filed* a, const Filed* b) { return a->order < b->order; });
        entry.items.reserve(gathered.size());
        for (const Filed* f : gathered) entry.items.push_back(f->handle);
    }
    std::vector<Component*> found;
    std::size_t out = 0;
    for (std::size_t i = 0; i < entry.items.size(); ++i) {
        auto* c = static_cast<Component*>(ObjectTable::Resolve(entry.items[i]));
        if (!c) continue;  // destroyed: dropped from the table
        entry.items[out++] = entry.items[i];
        const GameObject* go = c->gameObject();
        // An entry filtered out here stays in the table, since its object may be activated later.
        if (go && InLoadedScene(*go) && (includeInactive || go->activeInHierarchy())) found.push_back(c);
        // With items {dead, A, B, C} and A matching, A moves to slot 0, B and C close up behind
        // it, and `out` becomes 3.
        if (first && !found.empty()) {
            // The rest is kept unread.
            out = static_cast<std::size_t>(std::copy(entry.items.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                                     entry.items.end(), entry.items.begin() + static_cast<std::ptrdiff_t>(out)) -
                                           entry.items.begin());
            break;
        }
    }
    entry.items.resize(out);
    return found;
}

void SceneIndex::BuildTypes() {
    if (_typesBuilt) return;
    ++_walks;
    WalkLoadedScenes([&](GameObject& go) {
        for (const auto& c : go.components()) _types[&typeid(*c)].push_back({c->handle(), _nextOrder++});
    });
    _typesBuilt = true;
    _filedSinceSweep = 0;
    _filedAtSweep = 0;
    for (const auto& [type, filed] : _types) _filedAtSweep += filed.size();
}

// Erasing keeps the survivors in order. The lists in _kinds are left alone, as Components drops
// their dead entries itself.
void SceneIndex::CompactTypes() {
    _filedAtSweep = 0;
    for (auto& [type, filed] : _types) {
        std::erase_if(filed, [](const Filed& f) { return ObjectTable::Resolve(f.handle) == nullptr; });
        _filedAtSweep += filed.size();
    }
    _filedSinceSweep = 0;
}

void SceneIndex::BuildNames() {
    if (_namesBuilt) return;
    ++_walks;
    WalkLoadedScenes([&](GameObject& go) { Add(_names, go.name(), go.handle()); });
    _namesBuilt = true;
}

void SceneIndex::BuildTags() {
    if (_tagsBuilt) return;
    ++_walks;
    WalkLoadedScenes([&](GameObject& go) { Add(_tags, go.tag(), go.handle()); });
    _tagsBuilt = true;
}

std::vector<GameObject*> SceneIndex::Read(Keyed& entry, std::string_view key, bool byName, bool first) {
    std::vector<GameObject*> found;
    std::unordered_set<GameObject*> seen;
    std::size_t out = 0;
    for (std::size_t i = 0; i < entry.items.size(); ++i) {
        auto* go = static_cast<GameObject*>(ObjectTable::Resolve(entry.items[i]));
        if (!go || (byName ? go->name() != key : !go->CompareTag(key))) continue;  // gone, renamed, re-tagged
        // An object renamed from A to B and back to A between reads is listed twice under A; its
        // first entry is kept.
        if (entry.mayRepeat && !seen.insert(go).second) continue;
        entry.items[out++] = entry.items[i];
        if (InLoadedScene(*go) && go->activeInHierarchy()) found.push_back(go);
        // While repeats are possible the whole list is read even for one result, since mayRepeat
        // may be cleared only once every entry has been checked. `found` can then hold several
        // objects, of which FirstNamed takes the front.
        if (first && !found.empty() && !entry.mayRepeat) {
            out = static_cast<std::size_t>(std::copy(entry.items.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                                     entry.items.end(), entry.items.begin() + static_cast<std::ptrdiff_t>(out)) -
                                           entry.items.begin());
            entry.items.resize(out);
            return found;
        }
    }
    entry.items.resize(out);
    entry.mayRepeat = false;
    return found;
}

GameObject* SceneIndex::FirstNamed(std::string_view name) {
    BuildNames();
    auto it = _names.find(name);
    if (it == _names.end()) return nullptr;
    std::vector<GameObject*> found = Read(it->second, name, true, true);
    return found.empty() ? nullptr : found.front();
}

// The lookup does not insert, so asking for an unknown tag leaves the table as it was.
std::vector<GameObject*> SceneIndex::Tagged(std::string_view tag, bool first) {
    BuildTags();
    auto it = _tags.find(tag);
    if (it == _tags.end()) return {};
    return Read(it->second, tag, false, first);
}

}  // namespace engine
