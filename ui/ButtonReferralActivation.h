#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
template <class T> class TypeBuilder;
}  // namespace engine

/// The referral button: while the referral system is switched on remotely it shows the referral
/// look and can be pressed; otherwise it shows the social look and its button is off.
class ButtonReferralActivation : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ButtonReferralActivation>& type);

    /// True when the referral settings switch referrals on: the running referral manager's, or the
    /// remote value itself before the manager has read it.
    static bool ReferralEnabled();

    engine::Ref<engine::GameObject> _referralAssets;
    engine::Ref<engine::GameObject> _socialAssets;
    engine::Ref<engine::Button> _buttonComponent;

protected:
    void OnEnable() override;

private:
    bool _applied = false;
};
