#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The buttons of the consent popups (templates "ui/GuiConsentGDPR" and "ui/GuiConsentCCPA"):
/// each hands the player's answer to the consent flow of PrivacyManager, which hides the popup.
class ConsentPopup : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ConsentPopup>& type);

    void AcceptGDPR();
    void AcceptCCPA();
    void RefuseCCPA();
    /// Opens the privacy policy; the popup stays.
    void OpenPrivacyPolicy();
};
