#pragma once
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
template <class T> class TypeBuilder;
}  // namespace engine

/// A corner of the GPS turn arrows' graph: a trigger at a crossing of the streets, connected to the
/// corners reachable from it. When the player's car (tagged "Car") drives in, the corner tells its
/// listeners; it tells them again when the car is less than `kHideAhead` metres before the corner's
/// centre (or past it) or leaves the trigger, so the arrow goes before the turn.
class GPSWaypoint : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GPSWaypoint>& type);

    /// The arrow hides when the corner is less than this far ahead of the car.
    static constexpr float kHideAhead = 5.0f;

    /// The corners reachable from this one.
    const std::vector<engine::Ref<GPSWaypoint>>& getConections() const { return _Conections; }

    /// Hooks `owner`'s handlers, replacing any `owner` hooked before: a listener set up again (a
    /// run restarted in place) is called once per entry, not once per set-up.
    void Hook(const void* owner, std::function<void(GPSWaypoint*)> onCornerArrows, std::function<void()> onDeactivateArrows);
    /// Removes `owner`'s handlers.
    void Unhook(const void* owner);
    /// How many listeners are hooked.
    std::size_t HookCount() const { return _hooks.size(); }

    bool Visit() const { return _visited; }
    void SetVisit(bool visited) { _visited = visited; }
    bool InCollision() const { return inCollision; }

    std::vector<engine::Ref<GPSWaypoint>> _Conections;
    engine::Color _ConectionColor{1.0f, 0.6f, 0.0f, 1.0f};
    bool _DebugDraw = true;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

private:
    struct HookEntry {
        const void* owner;
        std::function<void(GPSWaypoint*)> enter;
        std::function<void()> deactivate;
    };
    void RaiseDeactivate();

    bool _visited = false;
    bool inCollision = false;
    engine::Ref<engine::GameObject> _vehicle;
    std::vector<HookEntry> _hooks;
};
