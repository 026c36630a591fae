#pragma once
#include <string>

#include "engine/core/ObjectHandle.h"

namespace engine {

/// Base of everything the engine's object model owns and hands out `Ref<T>`s to: game objects and
/// their components. Objects are never copied; their storage belongs to their scene or game object.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The object's name (a component answers its game object's name).
    virtual const std::string& name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    /// The handle `Ref<T>` is built from.
    ObjectHandle handle() const { return _handle; }
    /// A number unique to this object for the life of the process.
    int GetInstanceID() const { return _instanceId; }
    /// True once `Destroy` was called; the object itself goes at the end of the frame.
    bool IsDestroyRequested() const { return _destroyRequested; }

    /// Destroys `object` at the end of the current frame, or `delaySeconds` of scaled time later.
    /// Destroying a game object destroys its children and components. Null is ignored.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    /// Destroys `object` now (OnDisable and OnDestroy run before this returns). Avoid it inside
    /// callbacks of the object itself; `Destroy` is the safe form.
    static void DestroyImmediate(Object* object);
    /// Moves a root game object (or the root object of a component) to the persistent scene, which
    /// survives scene loads. A child is refused with a warning: its parents would have to go along.
    static void DontDestroyOnLoad(Object* object);

protected:
    explicit Object(std::string name = {});

private:
    friend class World;
    std::string _name;
    ObjectHandle _handle;
    int _instanceId = 0;
    bool _destroyRequested = false;
    bool _tearingDown = false;  // its OnDisable/OnDestroy are running: a second destroy waits for them
};

}  // namespace engine
