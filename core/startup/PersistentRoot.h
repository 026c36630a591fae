#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Keeps its root object (and every service under it) across scene loads. The start-up scene's
/// services that do not keep themselves (remote configuration, consent, analytics, localisation,
/// the services start-up) hang under one such object, since every later scene reads them.
class PersistentRoot : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PersistentRoot>& type);

protected:
    void Awake() override;
};
