/*
 * On waking, hands its object to DontDestroyOnLoad if it has no parent; a parented object only
 * logs a warning and is left as it is.
 */
#include "core/startup/PersistentRoot.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

void PersistentRoot::Reflect(engine::TypeBuilder<PersistentRoot>&) {}
CITYDRIVE_REGISTER_COMPONENT(PersistentRoot)

void PersistentRoot::Awake() {
    if (transform()->parent() != nullptr) {
        engine::Log::Warning("PersistentRoot: only a root object can be kept across scenes");
        return;
    }
    DontDestroyOnLoad(gameObject());
}
