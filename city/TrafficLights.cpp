/*
 * Drives the red and green lamps of one light head by recolouring their sprites. No separate state
 * is stored: GetState reads the red lamp's colour back, and Cycle flips from that answer.
 * SetOnColors must therefore run before the first Stop or Go, while the sprites still show their
 * lit colours.
 */
#include "city/TrafficLights.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

void TrafficLights::Reflect(engine::TypeBuilder<TrafficLights>& type) {
    type.Field("_RedLight", &TrafficLights::_RedLight)
        .Field("_GreenLight", &TrafficLights::_GreenLight)
        .Field("_RedLightColorOFF", &TrafficLights::_RedLightColorOFF)
        .Field("_GreenLightColorOFF", &TrafficLights::_GreenLightColorOFF)
        .Field("_TimeToChange", &TrafficLights::_TimeToChange);
}

void TrafficLights::SetOnColors() {
    if (auto* red = _RedLight.Get()) _RedLightColorON = red->color();
    if (auto* green = _GreenLight.Get()) _GreenLightColorON = green->color();
}

void TrafficLights::Stop() {
    if (auto* red = _RedLight.Get()) red->SetColor(_RedLightColorON);
    if (auto* green = _GreenLight.Get()) green->SetColor(_GreenLightColorOFF);
}

void TrafficLights::Go() {
    if (auto* red = _RedLight.Get()) red->SetColor(_RedLightColorOFF);
    if (auto* green = _GreenLight.Get()) green->SetColor(_GreenLightColorON);
}

bool TrafficLights::GetState() const {
    const auto* red = _RedLight.Get();
    if (!red) return true;  // a head without a red lamp can never show red
    const engine::Color c = red->color();
    // The exact float comparison relies on the lamp reading back the same colour that Stop wrote.
    return !(c.r == _RedLightColorON.r && c.g == _RedLightColorON.g && c.b == _RedLightColorON.b &&
             c.a == _RedLightColorON.a);
}

void TrafficLights::InitTrafficLights() {
    SetOnColors();
    Stop();
}

void TrafficLights::StartSemaphore(bool pState) {
    // Two cycles running at once would both flip the same lamps, so the old one ends first.
    if (_cycle.IsRunning()) StopRoutine(_cycle);
    _cycle = StartRoutine(Cycle(pState));
}

engine::Routine TrafficLights::Cycle(bool pState) {
    SetOnColors();
    Stop();
    if (pState) Go();
    else Stop();
    co_await engine::WaitForSeconds(_TimeToChange);
    while (true) {
        // With pState true and 10 seconds, the head is green until 10, red until 20, then green
        // again.
        if (!GetState()) Go();
        else Stop();
        co_await engine::WaitForSeconds(_TimeToChange);
    }
}
