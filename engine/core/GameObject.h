#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Collision.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

/// A named thing in a scene: a transform, a tag, a layer, an active flag and its components.
///
/// Game objects are created with `Create` and belong to their scene (roots) or their parent
/// (children); they are freed by `Destroy` at the end of the frame. Hold them through `Ref`.
class GameObject final : public Object {
public:
    ~GameObject() override;

    /// A new active game object at the origin, a root of the active scene or a child of `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// A new game object created in `scene` (as a root).
    static GameObject* CreateIn(Scene& scene, std::string name = "GameObject");

    Transform* transform() const { return _transform.get(); }
    /// The scene the object is in.
    Scene* scene() const { return _scene; }

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag);
    void SetName(std::string name) override;
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    /// Layer 0..31 (physics and cameras select by layer); other values are clamped with a warning.
    int layer() const { return _layer; }
    void SetLayer(int layer);
    /// Grows whenever any object's layer changes: what files things by layer (physics bodies) need
    /// look at every object again only then.
    static std::uint64_t LayerChangeCount();

    /// The object's own flag.
    bool activeSelf() const { return _activeSelf; }
    /// Active itself and all its parents are active: only then do its components run.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Changes the own flag; components of objects that become (in)active get OnEnable/OnDisable.
    void SetActive(bool active);

    /// Adds a component built from `args`. It gets Awake and OnEnable at once when the object is
    /// active (or when it first becomes active).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        static_assert(!std::is_same_v<T, Transform>, "every game object already has its Transform");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    /// Attaches a component made elsewhere (templates build components by type name).
    Component* AddComponent(std::unique_ptr<Component> component);

    /// The first component of type T (or derived), or null.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    /// Searches this object, then its children depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Searches this object, then its parents.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    /// Every component in attachment order (the transform not included).
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// The first active object named `name` in the loaded scenes. A name with '/' is a path from a
    /// root ("City/Lights/Lamp").
    static GameObject* Find(std::string_view name);
    /// The first active object with the tag, or null.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    /// The first component of type T on an active object of a loaded scene.
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    /// Calls the method registered under `methodName` (TypeBuilder::Method) on every component that
    /// has one; having no receiver is no error. Returns how many were called.
    int SendMessage(std::string_view methodName) const;
    /// The same with one argument, for methods registered with a parameter of that type.
    int SendMessage(std::string_view methodName, const std::any& argument) const;

    /// Delivers a contact callback to every component of this object, as the physics module does
    /// after each step. Components destroyed by an earlier callback are skipped.
    void SendCollision(ContactPhase phase, const Collision& collision);
    void SendTrigger(ContactPhase phase, Collider& other);

    /// Visits this object and its descendants depth first (parents before children). The visitor
    /// may not add or remove children while visiting.
    template <class F> void ForEachInHierarchy(F&& visit, bool includeInactive = true);

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    friend class SceneManager;

    explicit GameObject(std::string name);
    // Hierarchy access for the templates above, which cannot see Transform's definition.
    int ChildCount() const;
    GameObject* ChildAt(int index) const;
    GameObject* ParentObject() const;
    void Attach(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy below this object and runs the callbacks that follow from it.
    void RefreshActive();
    void SetSceneRecursive(Scene* scene);
    static void CollectAll(std::vector<GameObject*>& out, bool includeInactive);
    template <class T> static bool IsKind(const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }
    // Appends this object's own components that are a T to `out`.
    template <class T> void AppendComponents(std::vector<T*>& out) const;
    // The world's scene index, for the templates above.
    static std::vector<Component*> IndexedComponents(const std::type_info& kind, bool (*test)(const Component*),
                                                     bool includeInactive, bool first);

    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene = nullptr;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
};

}  // namespace engine

namespace engine {

// The component as a T, or null. Nothing derives from a final type, so comparing types is enough,
// and cheaper than a cast (the interface asks every element for its rectangle at each layout).
template <class T> T* ComponentAs(Component* c) {
    if constexpr (std::is_final_v<T>)
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}

template <class T> T* GameObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return _transform.get();
    } else {
        for (const auto& c : _components)
            if (T* found = ComponentAs<T>(c.get())) return found;
        return nullptr;
    }
}

template <class T> void GameObject::AppendComponents(std::vector<T*>& out) const {
    if constexpr (std::is_same_v<T, Transform>) {
        out.push_back(_transform.get());
    } else {
        for (const auto& c : _components)
            if (T* found = ComponentAs<T>(c.get())) out.push_back(found);
    }
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    AppendComponents(result);
    return result;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (int i = 0, n = ChildCount(); i < n; ++i)
        if (T* found = ChildAt(i)->template GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    // Gathered straight into one list: a list per object passed would be made and freed for each
    // of them, and a city group has hundreds.
    const_cast<GameObject*>(this)->ForEachInHierarchy([&](GameObject& go) { go.AppendComponents(result); },
                                                      includeInactive);
    return result;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class F> void GameObject::ForEachInHierarchy(F&& visit, bool includeInactive) {
    if (!includeInactive && !_activeInHierarchy) return;
    visit(*this);
    for (int i = 0, n = ChildCount(); i < n; ++i) ChildAt(i)->ForEachInHierarchy(visit, includeInactive);
}

template <class T> T* GameObject::FindObjectOfType(bool includeInactive) {
    if constexpr (std::is_same_v<T, Transform>) {
        std::vector<GameObject*> all;
        CollectAll(all, includeInactive);
        return all.empty() ? nullptr : all.front()->transform();
    } else {
        const std::vector<Component*> found = IndexedComponents(typeid(T), &IsKind<T>, includeInactive, true);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }
}

template <class T> std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> result;
    if constexpr (std::is_same_v<T, Transform>) {
        std::vector<GameObject*> all;
        CollectAll(all, includeInactive);
        for (GameObject* go : all) result.push_back(go->transform());
    } else {
        for (Component* c : IndexedComponents(typeid(T), &IsKind<T>, includeInactive, false))
            result.push_back(dynamic_cast<T*>(c));
    }
    return result;
}

template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return _gameObject->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
