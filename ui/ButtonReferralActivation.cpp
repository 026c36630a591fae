/*
 * Chooses between a button's referral and social looks from a remotely set switch. OnEnable asks
 * ReferralEnabled once and applies the answer to whichever of the three references are set.
 */
#include "ui/ButtonReferralActivation.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "platform/ReferralRemoteSettings.h"
#include "platform/RemoteConfigManager.h"
#include "rewards/ReferralManager.h"

void ButtonReferralActivation::Reflect(engine::TypeBuilder<ButtonReferralActivation>& type) {
    type.Field("_referralAssets", &ButtonReferralActivation::_referralAssets)
        .Field("_socialAssets", &ButtonReferralActivation::_socialAssets)
        .Field("_buttonComponent", &ButtonReferralActivation::_buttonComponent);
}
CITYDRIVE_REGISTER_COMPONENT(ButtonReferralActivation)

bool ButtonReferralActivation::ReferralEnabled() {
    // A manager that exists but is not yet initialized is passed over, and the setting is parsed
    // straight from the remote value.
    if (const ReferralManager* manager = ReferralManager::Instance(); manager && manager->Initialized())
        return manager->ReferralRemoteValues().referral_enabled;
    return ReferralRemoteSettings::FromJson(RemoteConfigManager::GetValueString("ReferralRemoteValues")).referral_enabled;
}

void ButtonReferralActivation::OnEnable() {
    // The choice is made on the first enabling only; later ones keep the look already applied.
    if (_applied) return;
    _applied = true;
    const bool on = ReferralEnabled();
    if (engine::GameObject* referral = _referralAssets.Get()) referral->SetActive(on);
    if (engine::GameObject* social = _socialAssets.Get()) social->SetActive(!on);
    if (engine::Button* button = _buttonComponent.Get()) button->SetEnabled(on);
}
