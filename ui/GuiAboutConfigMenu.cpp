/*
 * Opens two pages whose addresses are read from the remote configuration at each tap, and lets the
 * player revoke consent through a popup. Start alone decides whether the consent button shows.
 */
#include "ui/GuiAboutConfigMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "platform/PrivacyManager.h"
#include "platform/RemoteConfigManager.h"
#include "platform/UrlOpener.h"

void GuiAboutConfigMenu::Reflect(engine::TypeBuilder<GuiAboutConfigMenu>& type) {
    type.Inherit<ConfigSubmenuBase>()
        .Field("_gdprButton", &GuiAboutConfigMenu::_gdprButton)
        .Method("ButtonPrivacyPolicy", &GuiAboutConfigMenu::ButtonPrivacyPolicy)
        .Method("ButtonTermsOfUse", &GuiAboutConfigMenu::ButtonTermsOfUse)
        .Method("ButtonReviewConsent", &GuiAboutConfigMenu::ButtonReviewConsent);
}

void GuiAboutConfigMenu::Start() {
    // Checked only here, so an answer given later does not change the button.
    if (engine::GameObject* button = _gdprButton.Get())
        button->SetActive(PrivacyManager::IsConsentAccepted() || PrivacyManager::IsConsentCanceled());
}

void GuiAboutConfigMenu::ButtonPrivacyPolicy() { UrlOpener::Open(RemoteConfigManager::GetValueString("url_privacy_policy")); }

void GuiAboutConfigMenu::ButtonTermsOfUse() { UrlOpener::Open(RemoteConfigManager::GetValueString("url_terms_of_use")); }

void GuiAboutConfigMenu::ButtonReviewConsent() {
    // The callback captures nothing and looks the manager up when the answer arrives, so it does
    // not depend on this submenu still existing.
    ShowPopUp(ConfigPopupType::GDPRReview, [](bool revoke) {
        if (!revoke) return;
        if (PrivacyManager* privacy = PrivacyManager::Instance()) privacy->RevokeConsent();
    });
}
