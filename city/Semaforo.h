#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

/// A traffic light's three lamps, held for the scenes; the crossings' `TrafficLights` drive them.
class Semaforo : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Semaforo>& type);

    engine::Ref<engine::GameObject> _rojo, _amarillo, _verde;
};
