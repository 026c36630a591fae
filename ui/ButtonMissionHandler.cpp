/*
 * Both public requests go through Apply, which switches two objects so that one is shown and the
 * other hidden, then records the result in `state`.
 */
#include "ui/ButtonMissionHandler.h"

#include "engine/core/TypeRegistry.h"

void ButtonMissionHandler::Reflect(engine::TypeBuilder<ButtonMissionHandler>& type) {
    type.Field("enable", &ButtonMissionHandler::enable)
        .Field("disable", &ButtonMissionHandler::disable)
        .Field("state", &ButtonMissionHandler::state)
        .Method("SetButtonEnable", &ButtonMissionHandler::SetButtonEnable)
        .Method("SetButtonDisable", &ButtonMissionHandler::SetButtonDisable);
}
CITYDRIVE_REGISTER_COMPONENT(ButtonMissionHandler)

void ButtonMissionHandler::SetButtonEnable() { Apply(ButtonMissionState::Enabled); }
void ButtonMissionHandler::SetButtonDisable() { Apply(ButtonMissionState::Disabled); }

void ButtonMissionHandler::Apply(ButtonMissionState to) {
    engine::GameObject* on = enable.Get();
    engine::GameObject* off = disable.Get();
    // A missing object leaves `state` as it was, so the same request can still take effect once
    // both are set.
    if (state == to || !on || !off) return;
    on->SetActive(to == ButtonMissionState::Enabled);
    off->SetActive(to == ButtonMissionState::Disabled);
    state = to;
}
