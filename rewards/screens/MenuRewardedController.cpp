/*
 * Turns two 3D buttons into rewarded-video offers. Start decides whether this menu has offers at
 * all; the Availability routine waits for a video and then sets the offered flags, while Update
 * alone makes the buttons visible, from those flags and the screen in front. Pressed fixes
 * currency and amount and asks for the video; onAdRewardedClosed pays, then hides the buttons and
 * starts Availability again. _pressButton marks the time between request and answer, when no
 * second press counts.
 */
#include "rewards/screens/MenuRewardedController.h"

#include <cmath>
#include <string>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "garage/MyStore.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"
#include "platform/RemoteConfigManager.h"
#include "rewards/screens/CelebrationPopUp.h"
#include "rewards/screens/RewardedCoins.h"
#include "ui/GuiConfirm.h"
#include "ui/GuiManager.h"
#include "ui/InterfaceCamera.h"
#include "ui/InterfaceRay.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Seconds between two availability polls; a period of zero or less (or not a number) would poll
// every frame for ever.
float RefreshPeriod() {
    const double value = RemoteConfigManager::GetValueDouble("time_refresh_video_available");
    // Values of 0, -5 and not-a-number all become 1 second; 2.5 stays 2.5.
    return std::isfinite(value) && value > 0.0 ? static_cast<float>(value) : 1.0f;
}
}  // namespace

void MenuRewardedController::Reflect(engine::TypeBuilder<MenuRewardedController>& type) {
    type.Field("_buttonSilver", &MenuRewardedController::_buttonSilver)
        .Field("_buttonGold", &MenuRewardedController::_buttonGold)
        .Field("_LayerMask", &MenuRewardedController::_LayerMask);
}

void MenuRewardedController::Start() {
    _GuiCamera = InterfaceCamera::Find();
    showRewardGold = RewardedCoins::Gold() > 0;
    showRewardSilver = RewardedCoins::Silver() > 0;
    if (KvAds* ads = KvAds::GetInstance()) ads->AddListener(this);
    _timeRefreshVideoAvailable = RefreshPeriod();
    Configuration& configuration = Configuration::Instance();
    // With "rewardedad_matchestoshow" at 3 and an offer pressed this session, counts 0 to 2 rest
    // and 3 ends the rest. Without a press in this session the count alone holds nothing back.
    const bool resting = configuration.GamesPlayedToShowRewarded <
                             RemoteConfigManager::GetValueLong("rewardedad_matchestoshow") &&
                         configuration.IsRewardedadPressInSession;
    if (!RemoteConfigManager::GetValueBool("show_rewarded_menu") || resting) {
        // No menu offer until the screen is built again.
        if (engine::GameObject* button = _buttonSilver.Get()) Destroy(button);
        if (engine::GameObject* button = _buttonGold.Get()) Destroy(button);
        return;
    }
    HideButtons();
    _availability = StartRoutine(Availability());
}

void MenuRewardedController::HideButtons() {
    _silverOffered = false;
    _goldOffered = false;
    Show(_buttonSilver, false);
    Show(_buttonGold, false);
}

// Checks at once, then once per period until a video is ready, sets the flags and ends. It does
// not go on to watch for the next video, so it must be started again after one was used.
engine::Routine MenuRewardedController::Availability() {
    for (;;) {
        KvAds* ads = KvAds::GetInstance();
        if (ads && ads->IsRewardedAdAvailableToShow()) break;
        co_await engine::WaitForSeconds(_timeRefreshVideoAvailable);
    }
    _silverOffered = showRewardSilver && !_hasRewardSilver;
    _goldOffered = showRewardGold && !_hasRewardGold;
}

bool MenuRewardedController::MenuInFront() {
    GuiManager* gui = GuiManager::Instance();
    engine::GameObject* menu = engine::GameObject::Find(kMenuScreen);
    // The menu does not count once its destruction was requested, even if it is still found by
    // name.
    return gui && menu && menu->activeInHierarchy() && !menu->IsDestroyRequested() && gui->getIsFrontGui(menu);
}

void MenuRewardedController::Update() {
    // Drawn over the screens (the interface camera draws over them), so shown only with the menu
    // in front; hidden, they take no touches either.
    const bool front = MenuInFront();
    Show(_buttonSilver, front && _silverOffered);
    Show(_buttonGold, front && _goldOffered);
    if (!front) {
        // Forgets a press begun before another screen came in front, so lifting the finger later
        // cannot trigger it.
        _btnPressed.Reset();
        return;
    }
    const engine::Input& input = engine::InputModule::Active();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const engine::Touch touch = input.GetTouch(i);
        const engine::Vector3 point(touch.position.x, touch.position.y, 0.0f);
        if (touch.phase == engine::TouchPhase::Began) _btnPressed = Hit(point);
        if (touch.phase == engine::TouchPhase::Ended) {
            engine::GameObject* hit = Hit(point);
            // Only a release on the object that was pressed counts; the null test keeps two misses
            // from matching.
            if (hit && hit == _btnPressed.Get()) Pressed(hit);
            _btnPressed.Reset();
        }
    }
}

engine::GameObject* MenuRewardedController::Hit(const engine::Vector3& point) const {
    return InterfaceRay::Cast(_GuiCamera.Get(), point, _LayerMask);
}

void MenuRewardedController::Pressed(engine::GameObject* button) {
    const bool silver = button == _buttonSilver.Get();
    // The ray can hit other objects in the layer mask, so anything but the two buttons is dropped
    // here.
    if ((!silver && button != _buttonGold.Get()) || _pressButton) return;
    KvAds* ads = KvAds::GetInstance();
    if (!ads) return;
    Configuration& configuration = Configuration::Instance();
    _pressButton = true;
    // The rest begins with the press, whether or not the video is finished. It takes effect when
    // Start next runs; this component goes on offering.
    configuration.IsRewardedadPressInSession = true;
    configuration.GamesPlayedToShowRewarded = 0;
    _currencyType = silver ? eCurrency::coin1 : eCurrency::coin2;
    // Fixed at the press, so payment and celebration use one amount even if the remote value
    // changes during the video.
    _reward = RewardedCoins::For(_currencyType);
    ads->ShowRewardedAd("GuiCarSelection");
}

void MenuRewardedController::onAdRewardedClosed(bool completedVideo) {
    if (!_pressButton) return;
    _pressButton = false;
    if (completedVideo) {
        if (MyStore* store = MyStore::Instance()) {
            // Straight to the currency and saved, without the garage badges' refresh.
            store->Give(store->FindCurrency(_currencyType), static_cast<float>(_reward));
            AnalyticsUtils::SendAdReward();
            store->SaveStorage();
        }
        // Keeps this currency out of the next Availability; after silver, only gold can come back.
        if (_currencyType == eCurrency::coin2) _hasRewardGold = true;
        else _hasRewardSilver = true;
        // Paid, so celebrated, as every reward outside a run is.
        if (CelebrationPopUp* celebration = CelebrationPopUp::Open()) {
            if (_currencyType == eCurrency::coin2) celebration->ShowCelebration(GuiCelebrations::PackType::Gold, 0, _reward);
            else celebration->ShowCelebration(GuiCelebrations::PackType::Silver, _reward, 0);
        }
    } else {
        GuiManager* gui = GuiManager::Instance();
        engine::GameObject* dialog = gui ? gui->AddGui("GuiConfirm") : nullptr;
        if (auto* confirm = dialog ? dialog->GetComponent<GuiConfirm>() : nullptr)
            confirm->SetValues(Configuration::GetLanguageValue("txt_completar_video", 25), {}, true);
        AnalyticsUtils::SendAdRewardIncomplete();
    }
    HideButtons();
    // The old routine is stopped first so that two never poll side by side. After an unfinished
    // video the same offer can return.
    StopRoutine(_availability);
    _availability = StartRoutine(Availability());
}

void MenuRewardedController::OnDestroy() {
    if (KvAds* ads = KvAds::GetInstance()) ads->RemoveListener(this);
}
