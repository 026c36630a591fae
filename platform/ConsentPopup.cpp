/*
 * Forwards the consent popups' button presses to PrivacyManager and keeps no state of its own.
 * Reflect binds each handler to a text name. The manager is looked up again at every press, and
 * without one the press does nothing.
 */
#include "platform/ConsentPopup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "platform/PrivacyManager.h"

void ConsentPopup::Reflect(engine::TypeBuilder<ConsentPopup>& type) {
    // The strings are separate from the C++ names: renaming a method leaves its registered name
    // unchanged.
    type.Method("AcceptGDPR", &ConsentPopup::AcceptGDPR)
        .Method("AcceptCCPA", &ConsentPopup::AcceptCCPA)
        .Method("RefuseCCPA", &ConsentPopup::RefuseCCPA)
        .Method("OpenPrivacyPolicy", &ConsentPopup::OpenPrivacyPolicy);
}
CITYDRIVE_REGISTER_COMPONENT(ConsentPopup)

void ConsentPopup::AcceptGDPR() {
    if (PrivacyManager* privacy = PrivacyManager::Instance()) privacy->OnAcceptGDPRButtonClick();
}

void ConsentPopup::AcceptCCPA() {
    if (PrivacyManager* privacy = PrivacyManager::Instance()) privacy->OnAcceptCCPAButtonClick();
}

void ConsentPopup::RefuseCCPA() {
    if (PrivacyManager* privacy = PrivacyManager::Instance()) privacy->OnCancelCCPAButtonClick();
}

void ConsentPopup::OpenPrivacyPolicy() {
    if (PrivacyManager* privacy = PrivacyManager::Instance()) privacy->OnPrivacyButtonClick();
}
