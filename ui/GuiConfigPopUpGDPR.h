#pragma once
#include "ui/ConfigPopUpBase.h"

/// The consent-review popup: its two buttons answer whether to revoke the consent, then it closes.
class GuiConfigPopUpGDPR : public ConfigPopUpBase {
public:
    static void Reflect(engine::TypeBuilder<GuiConfigPopUpGDPR>& type);

    void SetValues(ConfigPopupType type, PopUpCallback callback) override;
    /// Answers `value` and closes.
    void ButtonRevokeConsent(bool value);
    /// The template's two buttons.
    void ButtonAccept() { ButtonRevokeConsent(true); }
    void ButtonRefuse() { ButtonRevokeConsent(false); }
    void Close() override;
};
