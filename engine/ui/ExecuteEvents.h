#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

/// Delivers an event to the components of an object that implement a handler interface.
class ExecuteEvents {
public:
    /// Calls `call(handler)` on every enabled component of `go` implementing H; true when one did.
    template <class H, class F>
    static bool Execute(GameObject* go, F&& call) {
        if (!go || !go->activeInHierarchy()) return false;
        std::vector<Ref<Component>> targets;
        for (const auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
        // Held by Ref: a handler may destroy its neighbours (or the object) while we go.
        for (const Ref<Component>& t : targets)
            if (Component* c = t.Get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
        return !targets.empty();
    }
    /// The first object from `go` upwards with an enabled component implementing H, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* o = go; o; o = Parent(o))
            for (const auto& c : o->components())
                if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return o;
        return nullptr;
    }
    /// Sends to the first handler from `go` upwards; returns the object that took it, or null.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, call);
        return target;
    }

private:
    static GameObject* Parent(GameObject* go);
};

}  // namespace engine
