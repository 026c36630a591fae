/*
 * Climbs one step up the transform tree; null at a root ends the search for a handler.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/core/Transform.h"

namespace engine {

GameObject* ExecuteEvents::Parent(GameObject* go) {
    Transform* p = go->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

}  // namespace engine
