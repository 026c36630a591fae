#pragma once
#include <string>
#include <string_view>

#include "core/CarTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "garage/IFeedbackButton.h"
#include "platform/AdsRemoteController.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
namespace KvLib::Store {
class TransactionVirtual;
}
class ButtonPrice;
class CarController;
class DragMouseOrbit;
class GuiCarPosition;
class GuiCarStatsBars;
class ScrollCarousel;
class ShowCoins;

/// The main menu of "SceneMenu": the selected car on its platform with its saved accessories and
/// upgrade level, its name, class, stats and price, the coin counters and the car carousel. From
/// here the player buys the shown car with coins and leaves for the missions, the garage and the
/// other menus, which are opened by name (a screen whose template does not exist yet is simply not
/// opened, and the menu carries on as if it had closed).
///
/// A canvas screen opened by `GuiCarPosition` through `GuiManager::ChangeGui("GuiCarSelection")`.
class GuiCarSelection : public engine::Component, public IFeedbackButton {
public:
    /// Car-name texts this long or longer are cut (NameFormat).
    static constexpr std::size_t kNameCut = 13;
    /// The coin screen never opens in the menu's first seconds of a process.
    static constexpr float kStoreGuardSeconds = 2.5f;
    static constexpr float kStoreDeferredAt = 2.6f;

    static void Reflect(engine::TypeBuilder<GuiCarSelection>& type);

    /// Shows `car` and refreshes its price. A car that cannot be shown is logged; the steps done
    /// before the failure stay done.
    void setCar(eCar car);
    /// Buys the shown car with coins: asks for confirmation when the wallet holds enough, else
    /// runs the purchase at once, which fails and opens the not-enough-coins popup.
    void BuyCar();
    /// The confirmed purchase.
    void BuyConfirmCallback();
    /// The exit popup's answer: true quits through the screen manager, false does nothing.
    void ConfirmExitCallback(bool pValue);
    /// The tutorial's first purchase: tops up the starter coins, then buys without confirmation.
    void BuyFromTutorial();
    void btnGoMissions();
    void goMissions();
    void pressGarage();
    void btnGoGarage();
    void goGarage();
    void GoQuests();
    void goDailyGift();
    void goStore();
    void SendStoreAnalytics() { goStore(); }
    void goConfiguration();
    void ShareButton();
    /// Shows the garage badge when any accessory flag (paint 1 .. upgrade kit 16) is set.
    void ManageFeedback(FeedbackAccesoriesController::FlaggedAccesories flags) override;
    /// Names of 13 characters or more become their first 13 characters and "...".
    static std::string NameFormat(std::string_view name);
    /// A car object's name without "(CarController)" and "(Clone)".
    static std::string CarSlectedClean(std::string_view objectName);

    eCar ShownCar() const { return _shownCar; }
    CarController* ShownController() const;
    bool Active() const { return _active; }
    float DtStore() const { return dtStore; }

    engine::Ref<ScrollCarousel> _scrollCarousel;
    engine::Ref<engine::GameObject> _btnBuyCar;
    engine::Ref<engine::GameObject> _acquired;
    engine::Ref<engine::Button> _btnMissions;
    engine::Ref<engine::Button> _btnGarage;
    engine::Ref<engine::GameObject> _garageFeedback;
    engine::Ref<ShowCoins> _textCoins;
    engine::Ref<ButtonPrice> _buttonPrice;
    engine::Ref<engine::GameObject> _indicadorGift;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _driverName;
    engine::Ref<engine::Text> _txtCarName;
    engine::Ref<engine::Text> _txtCarSerie;
    engine::Ref<engine::GameObject> _btnRewardedAd;
    engine::Ref<engine::GameObject> _btnRewardedAdOld;
    engine::Ref<engine::GameObject> _bannerBackground;
    engine::Ref<engine::RectTransform> separatorTransform;
    float separatorHeight = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Init();
    bool InstantiateCar(eCar car);
    void ApplyAccesories(eCar car, engine::GameObject& model);
    void PlaceCamera(engine::GameObject& model);
    void refreshPrice();
    void RefreshCoins();
    void buyCarCallback(KvLib::Store::TransactionVirtual& transaction, bool success);
    void CountCarBought();
    void Trigger(const char* name);
    bool CheckOtherGuis() const;
    engine::Routine ShowCarInfo(eCar car);
    engine::Routine ShowRewardedAdButton();
    engine::Routine EntryPopups();

    engine::Ref<GuiCarStatsBars> _statsBar;
    engine::Ref<CarController> _carController;
    engine::Ref<GuiCarPosition> _guiCarPosition;
    engine::Ref<DragMouseOrbit> _carCamera;
    eCar _shownCar = eCar::max;
    bool _active = true;
    /// The menu is making the tutorial's first purchase itself: a repair, not a reward to celebrate.
    bool _silentPurchase = false;
    float dtStore = 0.0f;
    AdsRemoteController adsRemoteController;
    float _timeRefreshVideoAvailable = 1.0f;
};
