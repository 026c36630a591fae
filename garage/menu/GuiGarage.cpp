/*
 * Drives the garage screen: it gathers the cars the player owns, takes hold of the model on show
 * and eases the footer, selector and camera as item lists open and close. Init fills the car list
 * and the cameras; after that Update does the work frame by frame. ChangeCar replaces the model
 * and drops the held references, which makes Update start setCar again, and setCar hands the new
 * car to the lists and camera positions. OnCategoryChange sets targets and rewinds two timers that
 * Update then plays out. Once _leaving is set, Update does nothing more.
 */
#include "garage/menu/GuiGarage.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Common.h"
#include "core/Configuration.h"
#include "core/LevelUpgradeResolve.h"
#include "core/Logger.h"
#include "core/eScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"
#include "garage/menu/GarageCameraPosition.h"
#include "garage/menu/GarageScrollItems.h"
#include "garage/menu/GuiCarPosition.h"
#include "garage/menu/GuiCarStatsBars.h"
#include "platform/RemoteConfigManager.h"
#include "platform/SocialPlatformHandler.h"
#include "ui/CameraMenu.h"
#include "ui/GuiManager.h"
#include "ui/GuiTutorial.h"
#include "ui/ObjectsMenuManager.h"
#include "ui/SoundManager.h"
#include "vehicle/CarAccesories.h"
#include "vehicle/CarControls.h"
#include "vehicle/CarController.h"
#include "vehicle/CarUpgrades.h"
#include "vehicle/ControlsManager.h"

namespace {

constexpr const char* kClass = "GuiGarage";

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

// A missing store, a car without a product and a product not bought all count as not owned.
// BuildAndLoad comes before FindCar, so the lookup does not depend on another caller having loaded
// the store.
bool Owned(eCar car) {
    MyStore* store = MyStore::Instance();
    if (store) store->BuildAndLoad();
    const auto product = store ? store->FindCar(car) : nullptr;
    return product && product->IsBought();
}

// The car order of the registry (every car slot in number order while there is none).
std::vector<eCar> CarOrder() {
    if (Common::CarOrder) return *Common::CarOrder;
    std::vector<eCar> all;
    for (int i = 0; i < kCarCount; ++i) all.push_back(static_cast<eCar>(i));
    return all;
}

// Gives from at t = 0 and to at t = 1; t is not limited here, so the caller clamps it.
engine::Vector3 Towards(const engine::Vector3& from, const engine::Vector3& to, float t) { return from + (to - from) * t; }

}  // namespace

void GuiGarage::Reflect(engine::TypeBuilder<GuiGarage>& type) {
    type.Field("_namePlayer", &GuiGarage::_namePlayer)
        .Field("_scrollController", &GuiGarage::_scrollController)
        .Field("_selector", &GuiGarage::_selector)
        .Field("sound", &GuiGarage::sound)
        .Field("_bannerBackground", &GuiGarage::_bannerBackground)
        .Field("separatorTransform", &GuiGarage::separatorTransform)
        .Field("separatorHeight", &GuiGarage::separatorHeight)
        .Field("_footer", &GuiGarage::_footer)
        .Field("_cameraPositions", &GuiGarage::_cameraPositions)
        .Field("_repositionCameraRight", &GuiGarage::_repositionCameraRight)
        .Field("_repositionSelectorRight", &GuiGarage::_repositionSelectorRight)
        .Field("_selectorMinWidth", &GuiGarage::_selectorMinWidth)
        .Field("_categoryMenu", &GuiGarage::_categoryMenu)
        .Method("goMenu", &GuiGarage::goMenu)
        .Method("GoBack", &GuiGarage::GoBack)
        .Method("setGoMenu", &GuiGarage::setGoMenu)
        .Method("ChangeCar", &GuiGarage::ChangeCar)
        .Method("NextCar", &GuiGarage::NextCar)
        .Method("PreviousCar", &GuiGarage::PreviousCar)
        .Method("goMissions", &GuiGarage::goMissions)
        .Method("GoConfiguration", &GuiGarage::GoConfiguration);
}

void GuiGarage::Awake() {
    // Init reads banner_enabled from this, so it has to be parsed before Start runs.
    adsRemoteController = AdsRemoteController::FromJson(RemoteConfigManager::GetValueString("AdsRemoteController"));
}

void GuiGarage::Start() {
    Init();
    _started = true;
}

void GuiGarage::Init() {
    // The owned cars in the game's car order, numbered from 0.
    _carList.clear();
    // The key is the size before the insertion, so cars that are not owned leave no gap: owning
    // the first, third and fourth gives keys 0, 1 and 2. ChangeCar relies on this when it steps by
    // one and wraps.
    for (eCar car : CarOrder())
        if (Owned(car)) _carList.emplace(static_cast<int>(_carList.size()), car);
    // With fewer than two cars there is nothing to step to.
    if (engine::RectTransform* selector = _selector.Get()) selector->gameObject()->SetActive(_carList.size() >= 2);
    const eCar saved = Configuration::Instance().Car.getCar();
    index = 0;
    // When the saved car is not in the list, index stays 0.
    for (const auto& [position, car] : _carList)
        if (car == saved) index = position;

    GuiManager* gui = GuiManager::Instance();
    if (gui) _GuiCamera = gui->GuiCamera();
    if (CameraMenu* menuCamera = engine::GameObject::FindObjectOfType<CameraMenu>()) menuCamera->activeBlocks(false);
    _carPosition = engine::GameObject::FindObjectOfType<GuiCarPosition>();
    if (!_cameraPositions.Get()) _cameraPositions = engine::GameObject::FindObjectOfType<GarageCameraPosition>();
    // The camera list has to be in place before SwitchCameras, which returns without effect while
    // there is no second entry.
    if (GarageCameraPosition* positions = _cameraPositions.Get()) _camerasGarage = positions->_camerasGarage;
    SwitchCameras(true);
    if (gui) {
        gui->SetLastGui(gameObject()->name());
        gui->SetButtonCarPressed(false);
    }
    if (!adsRemoteController.banner_enabled) {
        Show(_bannerBackground, false);
        if (engine::RectTransform* separator = separatorTransform.Get()) separator->sizeDelta.y = separatorHeight;
    }
    // Taken before a category change can narrow the selector, because Update eases back to this
    // width.
    if (engine::RectTransform* selector = _selector.Get()) _selectorMaxWidth = selector->sizeDelta.x;
    if (GarageScrollItems* lists = _scrollController.Get()) {
        // The listeners hold a Ref and test it on each call instead of capturing a bare this, so a
        // late event finds null rather than a garage that is gone.
        engine::Ref<GuiGarage> self(this);
        lists->OnCategoryEnter.AddListener([self](eAccesory kind) {
            if (GuiGarage* garage = self.Get()) garage->OnCategoryChange(kind);
        });
    }
    // The arrows of the selector step through the owned cars.
    if (engine::RectTransform* selector = _selector.Get()) {
        engine::Ref<GuiGarage> self(this);
        // Each listener gets its own copy of side, so the two buttons pass 1 and -1 to the same
        // ChangeCar. A missing child or Button is skipped.
        for (const auto& [name, side] : {std::pair{"BtnNext", 1}, std::pair{"BtnPrevious", -1}})
            if (engine::Transform* arrow = selector->transform()->Find(name))
                if (auto* button = arrow->gameObject()->GetComponent<engine::Button>())
                    button->onClick.AddListener([self, side = side] {
                        if (GuiGarage* garage = self.Get()) garage->ChangeCar(side);
                    });
    }
    if (gui) gui->SetGuiPosition(transform());
    if (engine::Text* name = _namePlayer.Get()) name->text = SocialPlatformHandler::ShownUserName(SocialPlatformHandler::Instance());
    _GuiCarStatsBars = GetComponentInChildren<GuiCarStatsBars>(true);

    if (_carList.empty()) {
        // A damaged or restored inventory without a single car: nothing to show here.
        Logger::LogMessage(kClass, "The player owns no car: the garage goes back to the menu", logType::warning);
        // Set before the change of screen, so that Update does not look for a car to show and
        // goMenu does not leave a second time.
        _leaving = true;
        SwitchCameras(false);
        if (gui) gui->ChangeGui("GuiCarSelection");
        return;
    }
    if (Configuration::Instance().GetTutorialState() == eTutorialState::gogarage && gui) {
        if (engine::GameObject* overlay = gui->AddGui("GuiTutorial"))
            if (auto* tutorial = overlay->GetComponent<GuiTutorial>()) {
                tutorial->SetState(eTutorialState::selectCategory, gameObject());
                // Reached only when the overlay really has its GuiTutorial, so a failed overlay
                // does not leave the garage without input.
                GuiTutorial::SetCanvasInput(gameObject(), false);
            }
    }
}

// Entry 0 of the list is the menu's camera and entry 1 the garage's; a shorter list gives null.
engine::Camera* GuiGarage::GarageCamera() const { return _camerasGarage.size() > 1 ? _camerasGarage[1].Get() : nullptr; }

void GuiGarage::SwitchCameras(bool garage) {
    engine::Camera* menu = !_camerasGarage.empty() ? _camerasGarage[0].Get() : nullptr;
    engine::Camera* own = GarageCamera();
    // Without a garage camera of its own the garage looks through the menu's. A camera is switched
    // off with its object, so its orbit does not turn unseen either.
    if (!own) return;
    if (menu) menu->gameObject()->SetActive(!garage);
    own->gameObject()->SetActive(garage);
}

CarUpgrades* GuiGarage::Upgrades() const { return _carUpgrades.Get(); }

// False from the moment ChangeCar clears the reference until setCar fills it again. Update takes
// that as the sign to start setCar.
bool GuiGarage::CarHeld() const { return _carAccesories.Get() != nullptr; }

void GuiGarage::TurnModel(float heading) {
    CarAccesories* look = _carAccesories.Get();
    if (!look) return;
    engine::Transform* model = look->transform();
    const engine::Vector3 angles = model->eulerAngles();
    // Only the y angle is replaced; x and z are written back as they were read.
    model->SetEulerAngles({angles.x, heading, angles.z});
}

// Stores the car as the current choice first, then builds its model on the platform. The choice
// therefore stands even when the result is false, which means no platform, no model or no
// CarController.
bool GuiGarage::InstantiateCar(eCar car) {
    Configuration::Instance().Car.setCar(car);
    GuiCarPosition* platform = _carPosition.Get();
    engine::GameObject* model = platform ? platform->InstantiateCar(car) : nullptr;
    CarController* controller = model ? model->GetComponent<CarController>() : nullptr;
    if (!controller) {
        Logger::LogMessage(kClass, fmt::format("The car {} cannot be shown", eCarName(car)), logType::error);
        return false;
    }
    ControlsManager* controls = ControlsManager::Instance();
    if (!controls) controls = engine::GameObject::Create("ControlsManager")->AddComponent<ControlsManager>();
    // Controls of the previous car are cleared first, so the new controller's Id is the one left
    // with a control.
    controls->ClearControls();
    controls->CreateControl(controller->Id())->gearInput = "P";
    controller->SetCanShift(false);
    // The saved look is put on here because the model has just been created. A model without
    // CarAccesories still counts as success, so setCar checks for the component itself.
    if (CarAccesories* look = model->GetComponent<CarAccesories>()) {
        const CarConfigurations& saved = Configuration::Instance().Car;
        look->SetPaint(saved.getPaint(car));
        look->SetWheel(saved.getWheel(car));
        look->SetSpoiler(saved.getSpoiler(car));
        look->SetExhaust(saved.getExhaust(car));
    }
    return true;
}

// Takes hold of the car in the scene and passes it to the lists and the camera. _settingCar keeps
// Update from starting a second run meanwhile, so each way out has to clear it; after an early
// exit without a car, Update simply tries again.
engine::Routine GuiGarage::setCar() {
    _settingCar = true;
    CarAccesories* look = engine::GameObject::FindObjectOfType<CarAccesories>();
    if (!look) {
        _settingCar = false;
        co_return;
    }
    // The menu may have shown a car the player does not own.
    if (!Owned(look->CarType()) && !_carList.empty()) {
        // The car at the selector's position is preferred, with the first owned car as the
        // fallback.
        const auto found = _carList.find(index);
        const eCar car = found != _carList.end() ? found->second : _carList.begin()->second;
        // InstantiateCar reports only success, so the new model is read back from the platform.
        look = InstantiateCar(car) && _carPosition.Get() && _carPosition.Get()->Car()
                   ? _carPosition.Get()->Car()->GetComponent<CarAccesories>()
                   : nullptr;
        if (!look) {
            _settingCar = false;
            co_return;
        }
    }
    // Assigned before the wait, so CarHeld is already true when Update runs in between.
    _carAccesories = look;
    _carUpgrades = look->GetComponent<CarUpgrades>();
    co_await engine::NextFrame();
    _settingCar = false;
    // Read again from the reference, because ChangeCar can clear it during the wait. The flag is
    // already down by then, so Update is free to start over with the newer car.
    CarAccesories* shown = _carAccesories.Get();
    if (!shown) co_return;  // changed again meanwhile
    TurnModel(kGarageHeading);
    const eCar car = shown->CarType();
    CarUpgrades* kits = _carUpgrades.Get();
    // The kits get their levels before UpdateValues is handed the same object for the lists.
    if (kits) kits->SetUpgrades(LevelUpgradeResolve::NodeMaxLevelEquipped(car));
    // A car template without garage distances is seen from the defaults of the component.
    ObjectsMenuManager* distances = shown->GetComponent<ObjectsMenuManager>();
    if (!distances) distances = shown->gameObject()->AddComponent<ObjectsMenuManager>();
    GarageCameraPosition* positions = _cameraPositions.Get();
    if (positions) positions->InitValues(distances);
    if (GarageScrollItems* lists = _scrollController.Get()) lists->UpdateValues(shown, kits);
    // Comes after InitValues, so the move uses this car's distances. currentAccesory outlives a
    // change of car, and the view returns to the category that was open.
    if (positions) positions->CameraMoveFixed(currentAccesory);
}

// Ignores a press while an earlier switch is still running, so one swap finishes before the next
// begins.
void GuiGarage::ChangeCar(int side) {
    if (_switchRoutine.IsRunning() || _carList.empty()) return;
    if (SoundManager* player = SoundManager::Instance(); player && !sound.empty()) player->PlaySoundInterface(sound.Load());
    engine::Ref<GuiGarage> self(this);
    // The swap is wrapped up because CheckAnimStats takes it as a callback; without stat bars it
    // runs at once. The index moves inside it, so index and model change together.
    auto change = [self, side] {
        GuiGarage* garage = self.Get();
        if (!garage) return;
        const int last = static_cast<int>(garage->_carList.size()) - 1;
        // Wraps at both ends: with three cars last is 2, so 1 takes index 2 to 0, and -1 takes
        // index 0 to 2.
        if (side == 1) garage->index = garage->index >= last ? 0 : garage->index + 1;
        else garage->index = garage->index <= 0 ? last : garage->index - 1;
        const auto found = garage->_carList.find(garage->index);
        garage->InstantiateCar(found != garage->_carList.end() ? found->second : eCar::carGolf);
        // Dropping both references makes CarHeld false, and the next Update starts setCar for the
        // new model.
        garage->_carAccesories.Reset();
        garage->_carUpgrades.Reset();
    };
    GuiCarStatsBars* stats = _GuiCarStatsBars.Get();
    if (!stats) {
        change();
        return;
    }
    _switchRoutine = StartRoutine(stats->CheckAnimStats(change));
}

void GuiGarage::OnCategoryChange(eAccesory kind) {
    currentAccesory = kind;
    // Rewinding a timer to 0 is what starts the easing, as Update moves things only while it is
    // below 1.
    _timeFooterAnim = 0.0f;
    // The category row and the paint list keep the footer at 0; the other kinds give -1.5 * 100 =
    // -150 canvas units.
    _targetHeight = kind == eAccesory::none || kind == eAccesory::paint ? 0.0f : kFooterDrop * kCanvasUnits;
    if (GarageCameraPosition* positions = _cameraPositions.Get()) positions->CameraMoveFixed(kind);
    // Paint and upgradeKit push the selector and camera aside to their reposition values; the
    // other kinds, none included, centre them.
    _fixingPosToCenter = kind != eAccesory::paint && kind != eAccesory::upgradeKit;
    _timeRepositionAnim = 0.0f;
    // GoBack reads this row's active state to tell the category row from an open list.
    Show(_categoryMenu, kind == eAccesory::none);
}

void GuiGarage::goMenu() {
    // The menu button and the back key both end here, so a repeated call must not change the
    // screen twice.
    if (_leaving) return;
    if (!CarHeld() && !_settingCar) StartRoutine(setCar());
    _leaving = true;
    TurnModel(kMenuHeading);
    SwitchCameras(false);
    if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("GuiCarSelection");
}

void GuiGarage::GoBack() {
    const engine::GameObject* row = _categoryMenu.Get();
    // Without a category row there is no list level to step back from, so it goes straight to the
    // menu.
    if (!row || row->activeSelf()) goMenu();
    else if (GarageScrollItems* lists = _scrollController.Get()) lists->BackPressed();
}

void GuiGarage::goMissions() {
    if (GuiManager* gui = GuiManager::Instance()) gui->LoadScene(eScene::SceneMissions);
}

void GuiGarage::GoConfiguration() {
    if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("GuiConfiguration");
}

std::string GuiGarage::NameFormat(std::string_view name) {
    // A name of size 12 comes back unchanged; one of size 13 keeps all 13 and gains the dots,
    // ending at 16.
    if (name.size() < kNameCut) return std::string(name);
    return std::string(name.substr(0, kNameCut)) + "...";
}

bool GuiGarage::CheckOtherGuis() const {
    int open = 0;
    for (engine::GameObject* screen : engine::GameObject::FindGameObjectsWithTag("Gui"))
        if (!screen->IsDestroyRequested()) ++open;
    return open > 1;
}

void GuiGarage::Update() {
    if (_leaving) return;
    // Nothing below runs without a car, so the easings pause and the back key is not read until
    // setCar has found one.
    if (!CarHeld()) {
        if (!_settingCar) StartRoutine(setCar());
        return;
    }
    const float dt = engine::Time::deltaTime();
    // Both timers begin at 1, so nothing moves before the first category change.
    if (_timeFooterAnim < 1.0f)
        if (engine::RectTransform* footer = _footer.Get()) {
            _timeFooterAnim += dt;
            float& y = footer->anchoredPosition.y;
            // Covers a growing share of the distance still left. From 0 to -150 in steps of 0.1 s,
            // y becomes -15, then -15 - 135 * 0.2 = -42. The pass that takes the timer to 1 uses
            // the full share and lands on the target.
            y += (_targetHeight - y) * std::clamp(_timeFooterAnim, 0.0f, 1.0f);
        }
    if (_timeRepositionAnim < 1.0f)
        if (engine::RectTransform* selector = _selector.Get()) {
            _timeRepositionAnim += dt;
            const float t = std::clamp(_timeRepositionAnim, 0.0f, 1.0f);
            // The conversion to vec2 drops the z of the reposition value.
            const glm::vec2 goal = _fixingPosToCenter ? glm::vec2(0.0f) : glm::vec2(_repositionSelectorRight);
            selector->anchoredPosition += (goal - selector->anchoredPosition) * t;
            const float width = _fixingPosToCenter ? _selectorMaxWidth : _selectorMinWidth;
            selector->sizeDelta.x += (width - selector->sizeDelta.x) * t;
            if (engine::Camera* camera = GarageCamera()) {
                // Only across the view: the orbit keeps the camera's depth.
                engine::Transform* at = camera->transform();
                const engine::Vector3 local = at->localPosition();
                const engine::Vector3 goal3 = _fixingPosToCenter ? engine::Vector3(0.0f, 0.0f, local.z)
                                                                 : engine::Vector3(_repositionCameraRight.x, _repositionCameraRight.y, local.z);
                // A quarter of the timer makes the camera gentler than the selector: at 0.8 s it
                // takes 0.2 of the remaining way, the selector 0.8.
                at->SetLocalPosition(Towards(local, goal3, std::clamp(_timeRepositionAnim * 0.25f, 0.0f, 1.0f)));
            }
        }
    // A popup or the tutorial in front hears the back key first.
    if (engine::InputModule::Active().GetKeyUp(engine::kBackKey) && !CheckOtherGuis()) GoBack();
}
