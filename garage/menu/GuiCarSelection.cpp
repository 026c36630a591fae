/*
 * Runs the car-selection menu: it shows one car on the platform, sells it for the store's
 * currencies and leads on to the missions, garage, store and other screens. Start and the carousel
 * both go through InstantiateCar, which sets _carController and _shownCar together; price,
 * ownership, purchase and analytics then work from those two. A purchase goes from BuyCar through
 * BuyConfirmCallback and the store to buyCarCallback, which redraws the buttons. Popups, the stat
 * bars and the search for a rewarded ad run as routines spread over later frames.
 */
#include "garage/menu/GuiCarSelection.h"

#include <algorithm>
#include <any>
#include <array>

#include <fmt/format.h>

#include "core/Configuration.h"
#include "core/Debug2.h"
#include "core/LevelUpgradeResolve.h"
#include "core/PrefabsList.h"
#include "core/Logger.h"
#include "core/eScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Animator.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StoredCounter.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/ButtonPrice.h"
#include "garage/FeedbackAccesoriesController.h"
#include "garage/GiftManager.h"
#include "garage/MyStore.h"
#include "garage/menu/CocardaNewRotation.h"
#include "garage/menu/DragMouseOrbit.h"
#include "garage/menu/GuiCarPosition.h"
#include "garage/menu/GuiCarStatsBars.h"
#include "garage/menu/GuiRefundUser.h"
#include "garage/menu/UserRefound.h"
#include "garage/menu/ScrollCarousel.h"
#include "ui/ShowCoins.h"
#include "platform/AnalyticsManager.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"
#include "platform/PrivacyManager.h"
#include "platform/RemoteConfigManager.h"
#include "platform/SocialPlatformHandler.h"
#include "ui/ButtonMissionHandler.h"
#include "ui/CameraMenu.h"
#include "ui/GuiConfirmGeneric.h"
#include "ui/GuiExit.h"
#include "engine/core/Log.h"
#include "ui/GuiManager.h"
#include "ui/GuiTutorial.h"
#include "ui/ObjectsMenuManager.h"
#include "vehicle/CarAccesories.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/CarUpgrades.h"
#include "vehicle/ControlsManager.h"

namespace {

constexpr const char* kClass = "GuiCarSelection";
constexpr const char* kCarBoughtCount = "carBoughtCount";

// There is no default case, so a compiler with switch warnings can report a class added to
// eCarClass; the last return covers a value outside the enum.
const char* ClassLetter(eCarClass c) {
    switch (c) {
        case eCarClass::C: return "C";
        case eCarClass::B: return "B";
        case eCarClass::A: return "A";
        case eCarClass::S: return "S";
    }
    return "C";
}

// The "Cars_Purchased" ranges, by the count that opens each.
const char* PurchasedRange(int count) {
    // Counts between the openings give null: 1 gives [1-4], 2 to 4 give nothing, 5 gives [5-8].
    // Past 21 nothing is returned again, so a range is reported once as the counter climbs.
    switch (count) {
        case 1: return "[1-4]";
        case 5: return "[5-8]";
        case 9: return "[9-12]";
        case 13: return "[13-16]";
        case 17: return "[17-20]";
        case 21: return "[21-24]";
        default: return nullptr;
    }
}

// Tells whether a screen has a template, so that a caller can find out before it starts to leave
// the current one.
bool PrefabsTemplateExists(std::string_view screen) {
    PrefabsList* registry = PrefabsList::Instance();
    return registry && registry->getGui(screen) != nullptr;
}

// An empty reference is passed over, so callers need not check whether the object is set.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

// The store of the scene, its catalogue built: the menu may start before the store's first frame.
MyStore* Store() {
    MyStore* store = MyStore::Instance();
    // Runs at each lookup, as Owned and PriceOf both come through here, so BuildAndLoad has to
    // stand being called again and again.
    if (store) store->BuildAndLoad();
    return store;
}

bool Owned(eCar car) {
    const MyStore* store = Store();
    // No store, or no product for the car, counts as not owned.
    const auto product = store ? store->FindCar(car) : nullptr;
    return product && product->IsBought();
}

// An empty result means that there is no price, which refreshPrice and the purchase take as not
// for sale.
std::optional<CarPricesValues> PriceOf(eCar car) {
    MyStore* store = Store();
    if (!store) return std::nullopt;
    return store->RemoteCarsPrices().GetValue(car);
}

// Applies the saved key of one accessory list, replacing a key the car does not have by its first.
template <class List, class Save, class Apply>
void ApplyKey(const List& list, int saved, Save save, Apply apply) {
    // A car with no parts of this kind keeps its saved key untouched, and nothing is applied.
    if (list.empty()) return;
    const bool known = std::any_of(list.begin(), list.end(), [saved](const auto& item) { return item.key == saved; });
    if (!known) {
        // With keys 3 and 5 in the list and 9 saved, 3 is both saved and applied, so later visits
        // start from a key the car has.
        saved = list.front().key;
        save(saved);
    }
    apply(saved);
}

}  // namespace

void GuiCarSelection::Reflect(engine::TypeBuilder<GuiCarSelection>& type) {
    // The strings are the registered names; they are separate from the C++ identifiers, so
    // renaming a member does not rename its entry.
    type.Field("_scrollCarousel", &GuiCarSelection::_scrollCarousel)
        .Field("_btnBuyCar", &GuiCarSelection::_btnBuyCar)
        .Field("_acquired", &GuiCarSelection::_acquired)
        .Field("_btnMissions", &GuiCarSelection::_btnMissions)
        .Field("_btnGarage", &GuiCarSelection::_btnGarage)
        .Field("_garageFeedback", &GuiCarSelection::_garageFeedback)
        .Field("_textCoins", &GuiCarSelection::_textCoins)
        .Field("_buttonPrice", &GuiCarSelection::_buttonPrice)
        .Field("_indicadorGift", &GuiCarSelection::_indicadorGift)
        .Field("_animator", &GuiCarSelection::_animator)
        .Field("_driverName", &GuiCarSelection::_driverName)
        .Field("_txtCarName", &GuiCarSelection::_txtCarName)
        .Field("_txtCarSerie", &GuiCarSelection::_txtCarSerie)
        .Field("_btnRewardedAd", &GuiCarSelection::_btnRewardedAd)
        .Field("_btnRewardedAdOld", &GuiCarSelection::_btnRewardedAdOld)
        .Field("_bannerBackground", &GuiCarSelection::_bannerBackground)
        .Field("separatorTransform", &GuiCarSelection::separatorTransform)
        .Field("separatorHeight", &GuiCarSelection::separatorHeight)
        .Method("BuyCar", &GuiCarSelection::BuyCar)
        .Method("btnGoMissions", &GuiCarSelection::btnGoMissions)
        .Method("goMissions", &GuiCarSelection::goMissions)
        .Method("pressGarage", &GuiCarSelection::pressGarage)
        .Method("btnGoGarage", &GuiCarSelection::btnGoGarage)
        .Method("goGarage", &GuiCarSelection::goGarage)
        .Method("GoQuests", &GuiCarSelection::GoQuests)
        .Method("goDailyGift", &GuiCarSelection::goDailyGift)
        .Method("goStore", &GuiCarSelection::goStore)
        .Method("SendStoreAnalytics", &GuiCarSelection::SendStoreAnalytics)
        .Method("goConfiguration", &GuiCarSelection::goConfiguration)
        .Method("ShareButton", &GuiCarSelection::ShareButton)
        .Method("BuyFromTutorial", &GuiCarSelection::BuyFromTutorial)
        .Method("setCar", &GuiCarSelection::setCar);
}

CarController* GuiCarSelection::ShownController() const { return _carController.Get(); }

void GuiCarSelection::Awake() {
    if (GuiManager* gui = GuiManager::Instance()) gui->SetCameraPosition();
    // Parsed here because Start already uses banner_enabled, and Awake comes first.
    adsRemoteController = AdsRemoteController::FromJson(RemoteConfigManager::GetValueString("AdsRemoteController"));
}

void GuiCarSelection::Start() {
    // Connected before the first InstantiateCar below, which already calls into the carousel.
    if (ScrollCarousel* carousel = _scrollCarousel.Get()) carousel->OnSelectCar = [this](eCar car) { setCar(car); };
    FeedbackAccesoriesController::AddListener(this);
    if (!adsRemoteController.banner_enabled) {
        // Without a banner its background goes, and the separator takes the height set for that
        // case.
        Show(_bannerBackground, false);
        if (engine::RectTransform* separator = separatorTransform.Get()) separator->sizeDelta.y = separatorHeight;
    }
    // The screen is an overlay canvas: it is drawn over every camera, the interface camera included.
    _statsBar = GetComponentInChildren<GuiCarStatsBars>(true);
    AnalyticsUtils::ShowMainMenu();
    GuiManager* gui = GuiManager::Instance();
    if (gui) gui->SetLastGui(gameObject()->name());
    if (CameraMenu* menuCamera = engine::GameObject::FindObjectOfType<CameraMenu>()) menuCamera->activeBlocks(false);
    if (KvAds* ads = KvAds::GetInstance()) ads->ExitGame();
    // The platform and its camera are found before the first car is shown: InstantiateCar needs
    // the platform for the model, and PlaceCamera does nothing while either is unset.
    _guiCarPosition = engine::GameObject::FindObjectOfType<GuiCarPosition>();
    if (GuiCarPosition* platform = _guiCarPosition.Get()) _carCamera = platform->GetComponentInChildren<DragMouseOrbit>();

    const eCar car = Configuration::Instance().Car.getCar();
    // Gifts are loaded first because InstantiateCar asks GiftManager whether the car is one.
    GiftManager::Instance().GetGiftsFromPreferences(car);
    // On failure _shownCar has not been set to this car, so no price is looked up for it.
    if (InstantiateCar(car)) refreshPrice();
    RefreshCoins();

    if (gui) gui->SetGuiPosition(transform());
    _active = false;
    Init();
    // The flag is read before it is set: the first showing starts the clock at 0 and later ones at
    // 5 seconds, so a store press right after the first showing has the longest wait in goStore.
    dtStore = Configuration::Instance().CarSelectionShowed ? 5.0f : 0.0f;
    Configuration::Instance().CarSelectionShowed = true;
    if (engine::Text* driver = _driverName.Get()) {
        driver->text = SocialPlatformHandler::ShownUserName(SocialPlatformHandler::Instance());
    }
    // stof throws on text that does not start with a number and on a value too large for a float;
    // both fall back to one second. Text such as nan does parse, and the negated comparison below
    // catches it, since NaN is not greater than zero.
    try {
        _timeRefreshVideoAvailable = std::stof(RemoteConfigManager::GetValueString("time_refresh_video_available"));
    } catch (const std::exception&) {
        _timeRefreshVideoAvailable = 1.0f;
    }
    // A period of zero or less would check every frame for ever.
    if (!(_timeRefreshVideoAvailable > 0.0f)) _timeRefreshVideoAvailable = 1.0f;
    // Started after the period is settled, because the routine waits that long between its checks.
    StartRoutine(ShowRewardedAdButton());
    DebugWrapper::Debug2::Log(fmt::format("Privacy: CCPA Consent Canceled: {}", PrivacyManager::IsConsentCanceled() ? "True" : "False"));
}

void GuiCarSelection::Init() {
    Trigger("Entry");
    _active = true;
    StartRoutine(EntryPopups());
}

engine::Routine GuiCarSelection::EntryPopups() {
    co_await engine::NextFrame();
    // Coins for withdrawn items come first; the visit's other popups wait until that screen closes.
    if (UserRefound* refound = UserRefound::Instance(); refound && refound->CheckRefound()) {
        RefreshCoins();
        // A withdrawn paint or wheel may be on the shown car: it wears the saved items again.
        if (CarController* shown = _carController.Get()) ApplyAccesories(_shownCar, *shown->gameObject());
        while (GuiRefundUser::IsOpen()) co_await engine::NextFrame();
    }
    // The first-run tutorial leads the popups. Its screen may not exist: the menu then carries on
    // as if it had closed, with its own input.
    const eTutorialState tutorial = Configuration::Instance().GetTutorialState();
    if (tutorial != eTutorialState::tutorialFinished) {
        // The menu's own checkpoints: the coins, the starter car, the missions, the garage, the end.
        const bool menuStep = tutorial == eTutorialState::cashbuycar || tutorial == eTutorialState::buycar ||
                              tutorial == eTutorialState::goselectmission || tutorial == eTutorialState::gogarage ||
                              tutorial == eTutorialState::readytoplay;
        // Open is tried only at the menu's own checkpoints; at another step, or when the screen
        // fails to open, control falls through to the ownership check below.
        if (menuStep && GuiTutorial::Open(tutorial, gameObject())) {
            // Only the tutorial's copies of the menu's buttons answer now; the back key still skips.
            GuiTutorial::SetCanvasInput(gameObject(), false);
            _active = true;
            // Ends here so that the purchase below does not run beside the tutorial's own.
            co_return;
        }
    }
    // Without the tutorial's purchase (no tutorial screen, or data that says it is over while the
    // starter car is not owned) a player would own no car and hold no coins: the menu makes the
    // tutorial's first purchase itself, as skipping the tutorial does.
    if (!Owned(eCar::carGolf)) {
        // BuyFromTutorial buys whatever _shownCar holds, so the starter car has to be on show
        // first.
        setCar(eCar::carGolf);
        // If its model could not be shown, _shownCar still names the earlier car, and without this
        // test that car would be bought instead.
        if (_shownCar == eCar::carGolf) {
            // Keeps buyCarCallback from opening the celebration. The flag is up just for the
            // length of the call, so it covers a callback that arrives inside it.
            _silentPurchase = true;
            BuyFromTutorial();
            _silentPurchase = false;
        }
    }
    _active = true;
}

void GuiCarSelection::Trigger(const char* name) {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
}

void GuiCarSelection::setCar(eCar car) {
    if (InstantiateCar(car)) refreshPrice();
}

// Swaps the model and renews what depends on it: controls, look, carousel, buttons, camera and
// stat bars. Returns false, with _carController and _shownCar as they were, when no model with a
// CarController comes back. The price is left to refreshPrice, which callers run after a success.
bool GuiCarSelection::InstantiateCar(eCar car) {
    Configuration::Instance().Car.setCar(car);
    GuiCarPosition* platform = _guiCarPosition.Get();
    engine::GameObject* model = platform ? platform->InstantiateCar(car) : nullptr;
    CarController* controller = model ? model->GetComponent<CarController>() : nullptr;
    if (!controller) {
        Logger::LogMessage(kClass,
                           fmt::format("The car {} isn't available to show. Probably you need to implement it or maybe "
                                       "you are using a wrong id",
                                       eCarName(car)),
                           logType::error);
        return false;
    }
    // These two change together and before the calls below, because ShowCarInfo and refreshPrice
    // read them instead of being handed the model.
    _carController = controller;
    _shownCar = car;
    if (engine::Text* name = _txtCarName.Get()) name->text = controller->CarName();
    if (engine::Text* serie = _txtCarSerie.Get()) serie->text = Configuration::FillLanguageValue("lbl_car_class", ClassLetter(controller->CarClass()));

    ControlsManager* controls = ControlsManager::Instance();
    // The scene may have no manager yet, so one is made on demand.
    if (!controls) controls = engine::GameObject::Create("ControlsManager")->AddComponent<ControlsManager>();
    // Clearing comes before creating, so the record of the car shown before does not linger;
    // Update finds the new one by the same Id to ease its steering.
    controls->ClearControls();
    controls->CreateControl(controller->Id())->gearInput = "P";
    controller->SetCanShift(false);

    ApplyAccesories(car, *model);
    if (ScrollCarousel* carousel = _scrollCarousel.Get()) carousel->FixSelectedCar(car);
    FeedbackAccesoriesController::SetCar(car);

    const bool owned = Owned(car);
    // For an unowned car with no price the buy button appears here and is hidden again by
    // refreshPrice, which has to come after this.
    Show(_btnBuyCar, !owned);
    Show(_acquired, owned);
    PlaceCamera(*model);
    Show(_indicadorGift, GiftManager::Instance().isGift(car));
    StartRoutine(ShowCarInfo(car));
    return true;
}

// Puts the saved parts on the model, list by list. It runs for each car shown and again after a
// refund, when saved keys may have changed. A model without CarAccesories is left as built.
void GuiCarSelection::ApplyAccesories(eCar car, engine::GameObject& model) {
    CarAccesories* look = model.GetComponent<CarAccesories>();
    if (!look) return;
    CarConfigurations& saved = Configuration::Instance().Car;
    ApplyKey(look->Paints(), saved.getPaint(car), [&](int k) { saved.setPaint(car, k); }, [&](int k) { look->SetPaint(k); });
    ApplyKey(look->Wheels(), saved.getWheel(car), [&](int k) { saved.setWheel(car, k); }, [&](int k) { look->SetWheel(k); });
    ApplyKey(look->WheelsGO(), saved.getWheel(car), [&](int k) { saved.setWheel(car, k); }, [&](int k) { look->SetWheel(k); });
    ApplyKey(look->Spoilers(), saved.getSpoiler(car), [&](int k) { saved.setSpoiler(car, k); },
             [&](int k) { look->SetSpoiler(k); });
    ApplyKey(look->Exhausts(), saved.getExhaust(car), [&](int k) { saved.setExhaust(car, k); },
             [&](int k) { look->SetExhaust(k); });
}

// Gives the orbit camera the car's own distances, then moves it to the default anchor. The values
// are in place before the move, so none of the last car's remain when the camera is set.
void GuiCarSelection::PlaceCamera(engine::GameObject& model) {
    DragMouseOrbit* orbit = _carCamera.Get();
    GuiCarPosition* platform = _guiCarPosition.Get();
    if (!orbit || !platform) return;
    // A car template without menu distances is seen from the defaults of the component.
    static const ObjectsMenuManager defaults;
    const ObjectsMenuManager* settings = model.GetComponent<ObjectsMenuManager>();
    if (!settings) settings = &defaults;
    orbit->setMaxDistance(settings->MenuMaxDistance());
    orbit->distanceMin = settings->MinDistance();
    orbit->_offsetPossitionY = settings->YAnchorOffset();
    orbit->distanceStart = settings->StartDistance();
    platform->repositionTransforms();
    orbit->SetCameraToPosition(platform->getCamDefault(), settings->StartDistance());
}

// Fills the stat bars and fits the saved kits one frame after the model appears. Each car shown
// starts its own routine; going from one car to a second in the same frame leaves two waiting, and
// the first ends at the type check because the controller is now the second car's.
engine::Routine GuiCarSelection::ShowCarInfo(eCar car) {
    co_await engine::NextFrame();
    CarController* controller = _carController.Get();
    if (!controller || controller->CarType() != car) co_return;  // another car came meanwhile
    CarUpgrades* upgrades = controller->GetComponent<CarUpgrades>();
    if (!upgrades) co_return;
    // One node serves both the bars and the car, so the figures shown and the kits fitted agree.
    const UpgradeNode node = LevelUpgradeResolve::GetNodeUpgrade(car);
    if (GuiCarStatsBars* stats = _statsBar.Get()) stats->SetCar(upgrades, node, node);
    upgrades->SetUpgrades(node);
}

// Sets the play button and price label for _shownCar in one of three states: owned, with play
// enabled and no price; for sale, with play locked and a price; or neither, with play locked and
// no buy button. It can hide the buy button but does not show it; InstantiateCar and
// buyCarCallback do that.
void GuiCarSelection::refreshPrice() {
    const bool owned = Owned(_shownCar);
    if (engine::Button* play = _btnMissions.Get()) {
        play->interactable = owned;
        // The play button's two looks: playable, or locked until the car is bought.
        if (ButtonMissionHandler* looks = play->GetComponent<ButtonMissionHandler>()) {
            if (owned) looks->SetButtonEnable();
            else looks->SetButtonDisable();
        }
    }
    ButtonPrice* label = _buttonPrice.Get();
    if (owned) {
        if (label) label->SetInactive();
        return;
    }
    const std::optional<CarPricesValues> record = PriceOf(_shownCar);
    if (!record) {
        // Not for sale: no price to show and nothing to press.
        if (label) label->SetInactive();
        Show(_btnBuyCar, false);
        return;
    }
    // The same cast to a whole number is used for the confirmation and for the charge, so the
    // label shows the amount that is asked of the store.
    if (label) label->SetPrice(static_cast<int>(record->Price()), record->Currency_type());
}

void GuiCarSelection::RefreshCoins() {
    if (ShowCoins* coins = _textCoins.Get()) coins->UpdateCoins();
}

// First half of a purchase: it decides whether the player is asked. Nothing is spent here; the
// store's BuyCar is called from BuyConfirmCallback.
void GuiCarSelection::BuyCar() {
    const std::optional<CarPricesValues> record = PriceOf(_shownCar);
    MyStore* store = Store();
    if (!record || !store) {
        Logger::LogMessage(kClass, fmt::format("The car {} has no price: it is not for sale", eCarName(_shownCar)),
                           logType::warning);
        return;
    }
    const auto currency = store->FindCurrency(record->Currency_type());
    // With too few coins, or a currency the store does not know, the confirmation is skipped and
    // the purchase is tried at once; buyCarCallback then opens the insufficient-coins popup if the
    // car is still not owned. A price equal to the stock, such as 500 of 500, goes on to the
    // dialog.
    if (!currency || record->Price() > currency->stock()) {
        BuyConfirmCallback();
        return;
    }
    GuiManager* gui = GuiManager::Instance();
    engine::GameObject* dialog = gui ? gui->AddGui("GuiConfirmGeneric") : nullptr;
    GuiConfirmGeneric* confirm = dialog ? dialog->GetComponent<GuiConfirmGeneric>() : nullptr;
    // A player who can pay is always asked first on this path, so a missing dialog ends the
    // purchase here.
    if (!confirm) {
        Logger::LogMessage(kClass, "The purchase needs the confirmation screen, which cannot be opened", logType::warning);
        return;
    }
    // The dialog may answer when this menu is gone, so the callback holds a Ref and checks it at
    // that time.
    engine::Ref<GuiCarSelection> self(this);
    confirm->SetValues(
        [self] {
            if (GuiCarSelection* menu = self.Get()) menu->BuyConfirmCallback();
        },
        record->Currency_type(), static_cast<float>(static_cast<int>(record->Price())), "text_buy_confirm");
}

void GuiCarSelection::ConfirmExitCallback(bool pValue) {
    if (!pValue) return;
    engine::Log::Debug("GuiCarSelection: the player confirmed the exit");
    if (GuiManager* gui = GuiManager::Instance()) gui->Quit();
}

void GuiCarSelection::BuyConfirmCallback() {
    // Record and store are looked up again because this is reached from the dialog, from BuyCar
    // and from BuyFromTutorial, and the last comes with no check made.
    const std::optional<CarPricesValues> record = PriceOf(_shownCar);
    MyStore* store = Store();
    if (!record || !store) {
        Logger::LogMessage(kClass, fmt::format("The car {} has no price: it is not for sale", eCarName(_shownCar)),
                           logType::warning);
        return;
    }
    store->BuyCar(record->Car_type(), static_cast<int>(record->Price()), record->Currency_type(),
                  [this](KvLib::Store::TransactionVirtual& transaction, bool success) { buyCarCallback(transaction, success); });
}

void GuiCarSelection::BuyFromTutorial() {
    // Comes before the purchase, so that the starting coins are settled when the store is asked to
    // spend them. No confirmation is shown on this path.
    Configuration::Instance().CheckInitialCoins();
    BuyConfirmCallback();
}

void GuiCarSelection::buyCarCallback(KvLib::Store::TransactionVirtual& transaction, bool success) {
    GuiManager* gui = GuiManager::Instance();
    // The buttons follow ownership, not the success flag: a failed transaction for a car that is
    // already owned still shows it as acquired. The flag decides only the count at the end.
    if (Owned(_shownCar)) {
        Show(_btnBuyCar, false);
        Show(_acquired, true);
        Configuration::Instance().Car.setCar(_shownCar);
        if (CarController* controller = _carController.Get()) {
            AnalyticsUtils::SendCarPurchased(CarSlectedClean(controller->gameObject()->name()));
            if (auto* rosette = controller->GetComponentInChildren<CocardaNewRotation>(true)) rosette->DisableFeedback();
        }
        RefreshCoins();
        // Runs with the car already owned, so it unlocks the play button and clears the price.
        refreshPrice();
        FeedbackAccesoriesController::SetAccesoriesFeedback();
        // The celebration lives above this folder: it is reached by name, in the frame it opens.
        if (gui && !_silentPurchase && Configuration::Instance().GetTutorialState() == eTutorialState::tutorialFinished)
            if (engine::GameObject* celebration = gui->AddGui("GuiStoreCelebrations"))
                celebration->SendMessage("ShowCarAward", std::any(static_cast<int>(_shownCar)));
    } else {
        Show(_btnBuyCar, true);
        Show(_acquired, false);
        // Opened for every outcome that leaves the car unowned. The coin type is added when the
        // transaction carries an exchange, which may be null.
        engine::GameObject* popup = gui ? gui->AddGui("GuiInsufficientCoins") : nullptr;
        if (popup && transaction.exchange())
            popup->SendMessage("SetCoinType", std::any(transaction.exchange()->id()));
    }
    if (success) CountCarBought();
}

void GuiCarSelection::CountCarBought() {
    // The new count picks the range: a count of 5 sends [5-8], while 6 finds no range and sends
    // nothing.
    const int count = engine::StoredCounter::Increment(kCarBoughtCount);
    if (const char* range = PurchasedRange(count)) AnalyticsUtils::SendSpendVirtualCurrencyCar(range);
}

void GuiCarSelection::btnGoMissions() {
    Logger::LogMessage(kClass, "Button Go Mission", logType::debug);
    CarController* controller = _carController.Get();
    // Ownership is tested here although refreshPrice locks the button, because the method is also
    // registered by name and can be called without it.
    if (!controller || !Owned(_shownCar)) return;
    // From here the back key no longer opens the exit popup while the menu is leaving.
    _active = false;
    Trigger("Exit");
    if (GuiManager* gui = GuiManager::Instance()) gui->LoadScene(eScene::SceneMissions);
    AnalyticsUtils::SendMissionSelectorPressed();
    AnalyticsUtils::SendCarSelected(CarSlectedClean(controller->gameObject()->name()));
}

// Goes straight to the missions, without the ownership test, the exit trigger or the events of
// btnGoMissions.
void GuiCarSelection::goMissions() {
    if (GuiManager* gui = GuiManager::Instance()) gui->LoadScene(eScene::SceneMissions);
}

// Reports the press and then takes btnGoGarage's path, which can also be called without the event.
void GuiCarSelection::pressGarage() {
    AnalyticsUtils::SendGaragePressed();
    btnGoGarage();
}

void GuiCarSelection::btnGoGarage() {
    GuiManager* gui = GuiManager::Instance();
    // The garage may not exist yet: the menu then stays as it is.
    if (!gui || !PrefabsTemplateExists("GuiGarage")) return;
    // Reached only when the garage has a template; otherwise the menu would play its exit with no
    // screen to follow.
    _active = false;
    Trigger("Exit");
    gui->ChangeGui("GuiGarage");
}

void GuiCarSelection::goGarage() {
    if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("GuiGarage");
}

void GuiCarSelection::GoQuests() {
    AnalyticsUtils::SendQuestPressed();
    if (GuiManager* gui = GuiManager::Instance()) gui->AddGui("GuiQuests");
}

void GuiCarSelection::goDailyGift() {
    // The desktop is always taken as connected; the no-connection popup belongs to devices.
    AnalyticsUtils::SendSafeBoxPressed();
    if (GuiManager* gui = GuiManager::Instance()) gui->AddGui("GuiDailyGift");
}

void GuiCarSelection::goStore() {
    AnalyticsUtils::SendCoinShopPressed();
    // Early presses are put off until dtStore would reach kStoreDeferredAt, so the wait shrinks as
    // the menu stays open: each second already counted takes one off the delay.
    if (dtStore <= kStoreGuardSeconds) {
        Invoke(
            [] {
                // The manager is looked up when the delayed call fires, not when the button is
                // pressed.
                if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("GuiStore");
            },
            kStoreDeferredAt - dtStore, "goStore");
        return;
    }
    if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("GuiStore");
}

void GuiCarSelection::goConfiguration() {
    if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("GuiConfiguration");
}

void GuiCarSelection::ShareButton() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEvent("referral_share_pressed");
}

void GuiCarSelection::ManageFeedback(FeedbackAccesoriesController::FlaggedAccesories flags) {
    // Called through the listener registered in Start; a flag of any kind is enough to show the
    // garage mark.
    Show(_garageFeedback, flags != FeedbackAccesoriesController::FlaggedAccesories::none);
}

std::string GuiCarSelection::NameFormat(std::string_view name) {
    // A name shorter than kNameCut comes back unchanged; from that length on, the first kNameCut
    // characters are kept and three dots follow.
    if (name.size() < kNameCut) return std::string(name);
    return std::string(name.substr(0, kNameCut)) + "...";
}

std::string GuiCarSelection::CarSlectedClean(std::string_view objectName) {
    std::string name(objectName);
    // Each marker is removed wherever it occurs, so Golf(Clone)(Clone) becomes Golf, and analytics
    // gets one name for a car whether its model was instantiated or stood in the scene.
    for (const std::string_view cut : {std::string_view("(CarController)"), std::string_view("(Clone)")})
        for (std::size_t at = name.find(cut); at != std::string::npos; at = name.find(cut)) name.erase(at, cut.size());
    return name;
}

engine::Routine GuiCarSelection::ShowRewardedAdButton() {
    // Both looks of the button start hidden, and at most one of them is shown later.
    Show(_btnRewardedAd, false);
    Show(_btnRewardedAdOld, false);
    while (true) {
        KvAds* ads = KvAds::GetInstance();
        if (ads && ads->IsRewardedAdAvailableToShow()) {
            // The choice is read when the ad is ready, so a remote value that arrives during the
            // wait still counts.
            const bool newButton = RemoteConfigManager::GetValueBool("new_rewarded_enabled");
            Show(newButton ? _btnRewardedAd : _btnRewardedAdOld, true);
            // Ends the polling for good: the button is not hidden again here if the ad later stops
            // being available.
            co_return;
        }
        co_await engine::WaitForSeconds(_timeRefreshVideoAvailable);
    }
}

bool GuiCarSelection::CheckOtherGuis() const {
    int open = 0;
    // A screen already asked to be destroyed can still be found by its tag, so it is left out of
    // the count. One open screen is allowed for; a second means that something else is up beside
    // the menu.
    for (engine::GameObject* screen : engine::GameObject::FindGameObjectsWithTag("Gui"))
        if (!screen->IsDestroyRequested()) ++open;
    return open > 1;
}

void GuiCarSelection::Update() {
    dtStore += engine::Time::deltaTime();
    const engine::Input& input = engine::InputModule::Active();
    // The tag search comes last, so it runs just in a frame where the key is released while the
    // menu is active.
    if (input.GetKeyUp(engine::kBackKey) && _active && !CheckOtherGuis()) {
        GuiManager* gui = GuiManager::Instance();
        // Without the popup's template the back key does nothing here.
        engine::GameObject* popup = gui ? gui->AddGui("GUIExit") : nullptr;
        if (GuiExit* exit = popup ? popup->GetComponent<GuiExit>() : nullptr) {
            engine::Ref<GuiCarSelection> self(this);
            // The answer goes to ConfirmExitCallback, which quits on true and does nothing on
            // false.
            exit->SetValues([self](bool pValue) {
                if (GuiCarSelection* menu = self.Get()) menu->ConfirmExitCallback(pValue);
            });
        }
    }
    if (CarController* controller = _carController.Get()) {
        if (ControlsManager* controls = ControlsManager::Instance()) {
            if (auto record = controls->GetControls(controller->Id())) {
                // Eases the steering toward -0.5. At 0.02 s a frame k is 0.1, so from 0 it goes to
                // -0.05 and then to -0.095. The clamp matters for frames longer than 0.2 s: k
                // stays at 1 and the value lands on -0.5 instead of overshooting.
                const float k = std::clamp(engine::Time::deltaTime() * 5.0f, 0.0f, 1.0f);
                record->steerInput += (-0.5f - record->steerInput) * k;
            }
        }
    }
}

void GuiCarSelection::OnDestroy() {
    Configuration::Instance().HideSocialLoginButton();
    // Pairs with AddListener in Start; without it the controller would keep a listener that is
    // gone.
    FeedbackAccesoriesController::RemoveListener(this);
}
