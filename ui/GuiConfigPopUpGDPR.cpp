/*
 * Passes one yes-or-no answer to the callback kept by SetValues, then destroys the popup; both
 * buttons go through ButtonRevokeConsent, while Close by itself ends the popup without answering.
 */
#include "ui/GuiConfigPopUpGDPR.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

void GuiConfigPopUpGDPR::Reflect(engine::TypeBuilder<GuiConfigPopUpGDPR>& type) {
    type.Inherit<ConfigPopUpBase>()
        .Method("ButtonAccept", &GuiConfigPopUpGDPR::ButtonAccept)
        .Method("ButtonRefuse", &GuiConfigPopUpGDPR::ButtonRefuse)
        .Method("Close", &GuiConfigPopUpGDPR::Close);
}

void GuiConfigPopUpGDPR::SetValues(ConfigPopupType, PopUpCallback callback) { _callback = std::move(callback); }

void GuiConfigPopUpGDPR::ButtonRevokeConsent(bool value) {
    // One answer: a second tap in the frame the popup closes is not a second revocation.
    PopUpCallback answer = std::move(_callback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly before the
    // callback can re-enter.
    _callback = {};
    if (answer) answer(value);
    Close();
}

void GuiConfigPopUpGDPR::Close() {
    if (!gameObject()->IsDestroyRequested()) Destroy(gameObject());
}
