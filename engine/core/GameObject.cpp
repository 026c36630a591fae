/*
 * Implements how scene objects are created, switched on and off, given components, found and sent
 * messages. A scene's root list or a parent's transform owns each object, while the pointers
 * handed out do not own it. Changes to names, tags and components are reported to the world's
 * scene index, which then answers lookups by tag or plain name. Switching an object runs down the
 * hierarchy and has the world attach or disable its components. User callbacks can change the
 * objects being walked, so those loops use indices or snapshots of handles.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <typeindex>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneIndex.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::uint64_t g_layerChanges = 0;  // every world's objects: readers only compare it with what they saw
}  // namespace

// The transform is the first member to be initialised, so its constructor gets an object whose
// other members do not exist yet. The index is told before CreateIn sets the scene, so `_scene` is
// still null at that moment.
GameObject::GameObject(std::string name) : Object(std::move(name)), _transform(new Transform(this)) {
    if (World* world = World::Current()) world->sceneIndex().OnObjectNamed(*this);
}

void GameObject::SetTag(std::string tag) {
    if (tag == _tag) return;
    _tag = std::move(tag);
    // The index receives only the object, so the new tag must already be in place. Without a
    // current world the tag is still stored.
    if (World* world = World::Current()) world->sceneIndex().OnObjectTagged(*this);
}

void GameObject::SetName(std::string name) {
    if (name == this->name()) return;
    Object::SetName(std::move(name));
    if (World* world = World::Current()) world->sceneIndex().OnObjectNamed(*this);
}

// `test` decides whether a component counts as the wanted type. The header's templates pass a
// dynamic_cast check, so derived types match as well.
std::vector<Component*> GameObject::IndexedComponents(const std::type_info& kind, bool (*test)(const Component*),
                                                      bool includeInactive, bool first) {
    return World::Require().sceneIndex().Components(std::type_index(kind), test, includeInactive, first);
}

GameObject::~GameObject() {
    // Children go first (they are owned by the transform), then components in reverse order of
    // attachment, so a component's destructor may still look at the ones added before it.
    _transform->_children.clear();
    while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& world = World::Require();
    // The new object goes into its parent's scene, whichever scene is active; a parent must
    // therefore already belong to one.
    Scene& scene = parent ? *parent->gameObject()->scene() : world.sceneManager().GetActiveScene();
    GameObject* go = CreateIn(scene, std::move(name));
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

GameObject* GameObject::CreateIn(Scene& scene, std::string name) {
    // The constructor is private, so std::make_unique cannot call it. The unique_ptr holds the
    // object until the scene's root list takes it over.
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->_scene = &scene;
    scene._roots.push_back(std::move(owned));
    return go;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning(fmt::format("GameObject '{}': layer {} is outside 0..31; clamped", name(), layer));
        layer = std::clamp(layer, 0, 31);
    }
    // Compared after clamping: SetLayer(40) on an object in layer 31 warns but counts no change,
    // so readers of the counter do no needless work.
    if (_layer == layer) return;
    _layer = layer;
    ++g_layerChanges;
}

std::uint64_t GameObject::LayerChangeCount() { return g_layerChanges; }

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    GameObject* parent = ParentObject();
    // SetActive(true) under an inactive parent changes only the own flag: `now` stays false and no
    // callback runs until the parent is switched on.
    bool now = _activeSelf && (!parent || parent->_activeInHierarchy);
    // Unchanged here, unchanged below: a child is active only with its parent. A group switched on
    // over hundreds of switched-off slots stops at each slot instead of walking all their parts.
    if (now == _activeInHierarchy) return;
    // Set before the callbacks run, so they see the new state and a nested SetActive compares
    // against it.
    _activeInHierarchy = now;
    World& world = World::Require();
    // Index loops: a callback may add components or children.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (now)
            world.OnComponentAttached(c);
        else
            world.DisableComponent(c, true);
        // For example, an enable callback calls SetActive(false). The nested call has already
        // disabled the components and updated the children, so going on here would enable the rest
        // of an inactive object.
        if (_activeInHierarchy != now) return;  // a callback flipped us again and did the rest
    }
    for (std::size_t i = 0; i < _transform->_children.size(); ++i) _transform->_children[i]->RefreshActive();
}

// Takes ownership even when it refuses: a Transform passed in is destroyed on return. Null input
// gives null back.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (component->_isTransform) {
        Log::Error(fmt::format("GameObject '{}': a Transform cannot be added; every object has one", name()));
        return nullptr;
    }
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The component gets its owner, its place in the list and its registration before
    // OnComponentAttached, which may run its first callbacks. Those can then already use the game
    // object and find the component on it.
    c->_gameObject = this;
    _components.push_back(std::move(component));
    World& world = World::Require();
    world.RegisterBehaviour(c);
    world.sceneIndex().OnComponentAdded(*c);
    world.OnComponentAttached(c);
}

int GameObject::ChildCount() const { return _transform->childCount(); }
// The index must lie in 0..ChildCount() - 1; it is not checked, and a negative one turns into a
// huge position.
GameObject* GameObject::ChildAt(int index) const { return _transform->_children[static_cast<std::size_t>(index)].get(); }
GameObject* GameObject::ParentObject() const {
    Transform* parent = _transform->parent();
    return parent ? parent->gameObject() : nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    // Each object stores its own scene pointer, so a move to another scene has to update the whole
    // subtree.
    _scene = scene;
    for (auto& child : _transform->_children) child->SetSceneRecursive(scene);
}

void GameObject::CollectAll(std::vector<GameObject*>& out, bool includeInactive) {
    World& world = World::Require();
    world.sceneManager().ForEachLoadedScene([&](Scene& scene) {
        for (auto& root : scene._roots)
            root->ForEachInHierarchy([&](GameObject& go) { out.push_back(&go); }, includeInactive);
    });
}

GameObject* GameObject::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    if (name.find('/') != std::string_view::npos) {
        // A path: the first part names a root, the rest is a path below it.
        std::string_view path = name.front() == '/' ? name.substr(1) : name;
        // "City/Lights/Lamp" splits into the root "City" and the rest "Lights/Lamp". "/City" loses
        // its slash, leaves no rest and names the root itself.
        std::size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        GameObject* found = nullptr;
        World::Require().sceneManager().ForEachLoadedScene([&](Scene& scene) {
            for (auto& root : scene._roots) {
                // The visit over the scenes is not cut short; once `found` is set, the remaining
                // roots are skipped. A root with the right name but without the path below it does
                // not end the search, so a later root of the same name can still match.
                if (found || root->name() != rootName || !root->activeInHierarchy()) continue;
                Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
                if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
            }
        });
        return found;
    }
    return World::Require().sceneIndex().FirstNamed(name);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    const std::vector<GameObject*> found = World::Require().sceneIndex().Tagged(tag, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return World::Require().sceneIndex().Tagged(tag, false);
}

namespace {
// Calls `call` for each component of `go` (snapshot as handles: a receiver may destroy others).
template <class F>
int ForEachReceiver(const GameObject& go, std::string_view methodName, F&& call) {
    std::vector<ObjectHandle> targets;
    for (const auto& c : go.components()) targets.push_back(c->handle());
    int called = 0;
    for (ObjectHandle h : targets) {
        auto* c = static_cast<Component*>(ObjectTable::Resolve(h));
        // A component can still exist while its destruction is pending, so both cases are skipped.
        // There is no test for being awake, unlike in SendCollision, so messages also reach
        // components of inactive objects.
        if (!c || c->IsDestroyRequested()) continue;
        const TypeInfo* type = TypeRegistry::Of(*c);
        const MethodInfo* method = type ? type->FindMethod(methodName) : nullptr;
        // `call` returns whether the method really ran, so a method found but not callable this
        // way is not counted.
        if (method && call(*c, *method)) ++called;
    }
    return called;
}
}  // namespace

int GameObject::SendMessage(std::string_view methodName) const {
    return ForEachReceiver(*this, methodName, [](Component& c, const MethodInfo& m) {
        if (!m.call) return false;
        m.call(c);
        return true;
    });
}

int GameObject::SendMessage(std::string_view methodName, const std::any& argument) const {
    return ForEachReceiver(*this, methodName, [&](Component& c, const MethodInfo& m) {
        // The form with an argument is tried first. An empty argument falls back to the plain
        // form. An int sent to a method that wants a float is refused by callWithArgument, logs
        // the warning and is not counted.
        if (m.callWithArgument && m.callWithArgument(c, argument)) return true;
        if (m.call && !argument.has_value()) {
            m.call(c);
            return true;
        }
        if (m.callWithArgument || m.call)
            Log::Warning(fmt::format("SendMessage '{}' to '{}': the argument's type does not match the method",
                                     methodName, name()));
        return false;
    });
}

void GameObject::SendCollision(ContactPhase phase, const Collision& collision) {
    // Snapshot as handles: a callback may destroy (immediately) or add components.
    std::vector<ObjectHandle> targets;
    targets.reserve(_components.size());
    for (auto& c : _components) targets.push_back(c->handle());
    for (ObjectHandle h : targets) {
        auto* c = static_cast<Component*>(ObjectTable::Resolve(h));
        // Components that have not had their Awake yet get no contacts. One added by an earlier
        // callback is not in the snapshot and waits for the next contact.
        if (!c || c->IsDestroyRequested() || !c->_awake) continue;
        switch (phase) {
            case ContactPhase::Enter: c->OnCollisionEnter(collision); break;
            case ContactPhase::Stay: c->OnCollisionStay(collision); break;
            case ContactPhase::Exit: c->OnCollisionExit(collision); break;
        }
    }
}

void GameObject::SendTrigger(ContactPhase phase, Collider& other) {
    // Follows the same scheme as SendCollision: the handles are taken first and each is resolved
    // just before its call, so changes to `_components` cannot disturb the loop.
    std::vector<ObjectHandle> targets;
    targets.reserve(_components.size());
    for (auto& c : _components) targets.push_back(c->handle());
    for (ObjectHandle h : targets) {
        auto* c = static_cast<Component*>(ObjectTable::Resolve(h));
        if (!c || c->IsDestroyRequested() || !c->_awake) continue;
        switch (phase) {
            case ContactPhase::Enter: c->OnTriggerEnter(other); break;
            case ContactPhase::Stay: c->OnTriggerStay(other); break;
            case ContactPhase::Exit: c->OnTriggerExit(other); break;
        }
    }
}

}  // namespace engine
