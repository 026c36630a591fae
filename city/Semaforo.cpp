/*
 * Gives the three lamp references their reflected names; it runs no logic.
 */
#include "city/Semaforo.h"

#include "engine/core/TypeBuilder.h"

void Semaforo::Reflect(engine::TypeBuilder<Semaforo>& type) {
    type.Field("_rojo", &Semaforo::_rojo).Field("_amarillo", &Semaforo::_amarillo).Field("_verde", &Semaforo::_verde);
}
