#pragma once
#include "engine/core/Ref.h"
#include "ui/ConfigSubmenuBase.h"

namespace engine {
class GameObject;
}

/// The about submenu: the privacy-policy and terms-of-use links, and the consent review, shown
/// once the player has answered the consent question either way.
class GuiAboutConfigMenu : public ConfigSubmenuBase {
public:
    static void Reflect(engine::TypeBuilder<GuiAboutConfigMenu>& type);

    engine::Ref<engine::GameObject> _gdprButton;

    void ButtonPrivacyPolicy();
    void ButtonTermsOfUse();
    /// Asks for the consent popup; a yes revokes the consent.
    void ButtonReviewConsent();

protected:
    void Start() override;
};
