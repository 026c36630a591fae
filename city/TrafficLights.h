#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

/// One light head of a crossing: a red and a green lamp that swap every `_TimeToChange` seconds.
/// The head is red exactly when its red lamp shows its ON colour.
class TrafficLights : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TrafficLights>& type);

    /// The lamps' current colours become the ON colours.
    void SetOnColors();
    /// Red lamp on, green lamp off.
    void Stop();
    /// Red lamp off, green lamp on.
    void Go();
    /// True (go) unless the red lamp shows exactly its ON colour.
    bool GetState() const;
    /// SetOnColors then Stop.
    void InitTrafficLights();
    /// Starts the endless red/green cycle, green first when `pState` is true.
    void StartSemaphore(bool pState);

    engine::Ref<engine::SpriteRenderer> _RedLight;
    engine::Ref<engine::SpriteRenderer> _GreenLight;
    engine::Color _RedLightColorOFF{0.25f, 0.0f, 0.0f, 1.0f};
    engine::Color _GreenLightColorOFF{0.0f, 0.25f, 0.0f, 1.0f};
    engine::Color _RedLightColorON{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _GreenLightColorON{0.0f, 1.0f, 0.0f, 1.0f};
    float _TimeToChange = 10.0f;

private:
    engine::Routine Cycle(bool pState);
    engine::RoutineHandle _cycle;
};
