/*
 * Hands out start nodes on the first enable and leaves the sailing to `Ships`. Nodes are drawn
 * without replacement, so `_shipsWaypoints` ends up holding those not drawn.
 */
#include "city/ShipsController.h"

#include "city/Ships.h"
#include "city/ShipsWaypoints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"

void ShipsController::Reflect(engine::TypeBuilder<ShipsController>& type) {
    type.Field("_ships", &ShipsController::_ships).Field("_waypointsContainer", &ShipsController::_waypointsContainer);
}

engine::Random& ShipsController::Draws() {
    // The fixed seed makes the draws follow the same sequence in every run of the program.
    static engine::Random source(0x5419ull);
    return source;
}

void ShipsController::OnEnable() {
    if (_started) return;
    _started = true;
    _shipsWaypoints.clear();
    if (engine::GameObject* container = _waypointsContainer.Get())
        for (ShipsWaypoints* node : container->GetComponentsInChildren<ShipsWaypoints>(true)) _shipsWaypoints.emplace_back(node);
    for (const auto& ship : _ships) {
        // No node left: this boat rests where the scene put it.
        if (!ship || _shipsWaypoints.empty()) continue;
        const int pick = Draws().Range(0, static_cast<int>(_shipsWaypoints.size()));
        ShipsWaypoints* node = _shipsWaypoints[static_cast<std::size_t>(pick)].Get();
        // Removed at once, so the next boat draws from a shorter list: with 5 nodes the first pick
        // is 0 to 4, the second 0 to 3.
        _shipsWaypoints.erase(_shipsWaypoints.begin() + pick);
        if (node) ship->StartAt(*node);
    }
}
