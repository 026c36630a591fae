/*
 * Runs the light heads of a crossing and tells cars whether they may pass. Awake picks the
 * reference head, Start sets every head cycling with east and west heads starting green, and
 * GetSemaphoreState then derives every answer from the reference head alone. The other heads are
 * display only, so they agree with the answers only while their cycles keep step.
 */
#include "city/TrafficLightsHandler.h"

#include <fmt/format.h>

#include "city/TrafficLights.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

void TrafficLightsHandler::Reflect(engine::TypeBuilder<TrafficLightsHandler>& type) {
    type.Field("_Semaphores", &TrafficLightsHandler::_Semaphores);
}

TrafficLights* TrafficLightsHandler::referenceHead() const { return _NortSemaphore.Get(); }

void TrafficLightsHandler::Awake() {
    // When several heads sit at yaw 0 the last one wins, as the crossings were authored.
    for (const auto& head : _Semaphores)
        if (auto* h = head.Get(); h && h->transform()->localEulerAngles().y == 0.0f) _NortSemaphore = h;
}

void TrafficLightsHandler::Start() {
    // Started on the first frame, not at creation, so every head's lamps are built and awake.
    for (const auto& head : _Semaphores) {
        auto* h = head.Get();
        if (!h) continue;
        const CardinalDirection d = GetCardinalDirection(*h->transform());
        h->StartSemaphore(d == CardinalDirection::East || d == CardinalDirection::West);
    }
}

CardinalDirection TrafficLightsHandler::GetCardinalDirection(const engine::Transform& transform) {
    return CardinalDirectionOf(transform);
}

bool TrafficLightsHandler::GetSemaphoreState(const engine::Transform& pTransform) {
    TrafficLights* reference = _NortSemaphore.Get();
    if (!reference) {
        // The flag limits the warning to one per crossing, however often cars ask.
        if (!_warnedNoReference) {
            _warnedNoReference = true;
            engine::Log::Warning(fmt::format("crossing '{}' has no light head at yaw 0; cars may always pass", name()));
        }
        return true;
    }
    const CardinalDirection d = GetCardinalDirection(pTransform);
    const bool state = reference->GetState();
    // With the reference red, state is false: a northbound car waits and an eastbound one gets
    // true.
    return (d == CardinalDirection::North || d == CardinalDirection::South) ? state : !state;
}
