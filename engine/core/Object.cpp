/*
 * Ties each object's table handle to its lifetime and forwards destruction and persistence
 * requests to the World, ignoring null first.
 */
#include "engine/core/Object.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
int g_nextInstanceId = 1;
}

Object::Object(std::string name) : _name(std::move(name)), _instanceId(g_nextInstanceId++) {
    // Registration happens before any derived constructor body runs, so the handle can already
    // resolve to a partly built object.
    _handle = ObjectTable::Register(this);
}

// The base destructor runs last, so the handle still resolves while derived destructors execute.
Object::~Object() { ObjectTable::Release(_handle); }

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    World::Require().QueueDestroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    World::Require().DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        // A component stands for its game object; any other kind of object leaves go null and the
        // call does nothing.
        if (auto* component = dynamic_cast<Component*>(object)) go = component->gameObject();
    }
    if (!go) return;
    // Only whole hierarchies survive a load: moving a child's root would take its parents along.
    if (go->transform()->parent()) {
        Log::Warning(fmt::format("DontDestroyOnLoad: '{}' is not a root object; nothing was kept", go->name()));
        return;
    }
    World::Require().sceneManager().MoveToPersistent(*go);
}

}  // namespace engine
