#pragma once
#include <cstdint>

#include "core/eCurrency.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "platform/RewardedVideoListener.h"

namespace engine {
class Camera;
template <class T> class TypeBuilder;
}  // namespace engine

/// The car-selection menu's two 3D coin offers: a rewarded video for the remote amount of silver
/// ("rewarded_silver") or of gold ("rewarded_gold"). A button shows once a video is ready, unless
/// its remote amount is 0 or it has already paid while this component lives.
///
/// The rest rule: a used offer rests every menu offer until "rewardedad_matchestoshow" runs have
/// been started since; a menu built during the rest shows none. The buttons answer touches only
/// while the car-selection screen is the front screen (and show only then), so a video watched
/// for a popup over the menu can never also pay a menu offer; and only a video this component
/// asked for pays.
class MenuRewardedController : public engine::Component, public RewardedVideoListener {
public:
    /// The screen the offers belong to.
    static constexpr const char* kMenuScreen = "GuiCarSelection";

    static void Reflect(engine::TypeBuilder<MenuRewardedController>& type);

    // Advert results: only the rewarded video it asked for acts.
    void onAdRewardedClosed(bool completedVideo) override;

    engine::Ref<engine::GameObject> _buttonSilver;
    engine::Ref<engine::GameObject> _buttonGold;
    std::uint32_t _LayerMask = 0xFFFFFFFFu;

    bool HasRewardSilver() const { return _hasRewardSilver; }
    bool HasRewardGold() const { return _hasRewardGold; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Availability();
    void HideButtons();
    /// True while the car-selection screen is open and nothing stands in front of it.
    static bool MenuInFront();
    void Pressed(engine::GameObject* button);
    engine::GameObject* Hit(const engine::Vector3& point) const;

    eCurrency _currencyType = eCurrency::coin1;
    int _reward = 0;
    bool _hasRewardSilver = false;
    bool _hasRewardGold = false;
    bool _pressButton = false;
    bool showRewardGold = false;
    bool showRewardSilver = false;
    /// The buttons the availability routine has shown (drawn only while the menu is in front).
    bool _silverOffered = false;
    bool _goldOffered = false;
    float _timeRefreshVideoAvailable = 1.0f;
    engine::Ref<engine::Camera> _GuiCamera;
    engine::Ref<engine::GameObject> _btnPressed;
    engine::RoutineHandle _availability;
};
