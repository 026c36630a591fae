#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Collision.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

/// A behaviour attached to a game object. Derive from it and override the callbacks you need.
///
/// Callbacks run on the main thread in this order: `Awake` then `OnEnable` when the component is added
/// to an active object (or when its object first becomes active); `Start` once, before the
/// component's first `FixedUpdate`/`Update`; every frame the fixed steps (`FixedUpdate`, then physics
/// and its contact callbacks), `Update`, `LateUpdate`; `OnDisable` when disabled or deactivated;
/// `OnDisable` and `OnDestroy` when destroyed (OnDestroy only if Awake ran). A component whose
/// destruction was requested gets no further per-frame calls.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    /// The game object's name.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    /// A disabled component gets no per-frame calls; enabling calls OnEnable, disabling OnDisable.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its game object active in the hierarchy.
    bool isActiveAndEnabled() const { return _live; }

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }

    /// Contacts, delivered by the physics module after each fixed step to both objects' components.
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

private:
    friend class GameObject;
    friend class Transform;
    friend class World;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awake = false;    // Awake has run
    bool _live = false;     // OnEnable has run without a matching OnDisable
    bool _started = false;  // Start has run
    bool _isTransform = false;
    int _updateSlot = -1;   // index in the world's per-frame list, -1 when not in it
};

}  // namespace engine

// Game objects are needed by every component; the template bodies above are defined there.
#include "engine/core/GameObject.h"
