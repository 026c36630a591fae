#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <any>
#include <functional>

#include "engine/core/Collision.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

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

    /// Starts a routine owned by this component (see Routine). Refused, with a warning, while the
    /// object is inactive or the component is being destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    /// Calls the method registered under `methodName` (TypeBuilder::Method) after `delay` seconds
    /// of scaled time. An unknown name is reported in the log and nothing is scheduled.
    void Invoke(std::string_view methodName, float delay);
    /// The same, then every `repeatRate` seconds (a rate of zero or less is refused).
    void InvokeRepeating(std::string_view methodName, float delay, float repeatRate);
    /// A callable after `delay` seconds; `name` (optional) identifies it for CancelInvoke/IsInvoking.
    void Invoke(std::function<void()> call, float delay, std::string name = {});
    void InvokeRepeating(std::function<void()> call, float delay, float repeatRate, std::string name = {});
    /// Cancels every delayed call of this component, or those of one name.
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

    /// Calls the method registered under `methodName` on this object's components that have one (no
    /// receiver is no error). SendMessage with an argument reaches methods taking that type.
    void SendMessage(std::string_view methodName) const;
    void SendMessage(std::string_view methodName, const std::any& argument) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults take the component out of that phase's per-frame list the first time they run,
    // so a component that does not override one costs nothing in it from then on.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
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
    int _updateSlot = -1;   // index in the world's list of components, -1 when not in it
    int _phaseSlots[3] = {-1, -1, -1};  // index in each phase's list (fixed, update, late), -1 when out
};

}  // namespace engine

// Game objects are needed by every component; the template bodies above are defined there.
#include "engine/core/GameObject.h"
