#include "missions/GuiMissionSelection.h"

#include <algorithm>
#include <cmath>

#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiFieldCodecs.h"
#include "missions/ButtonMission.h"
#include "missions/ButtonMove.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "platform/AnalyticsUtils.h"
#include "ui/Drag.h"
#include "ui/EnableByPlatform.h"
#include "ui/FadeScreen.h"
#include "ui/GuiManager.h"
#include "vehicle/RecordCodec.h"

template <>
struct engine::FieldCodec<GuiMissionSelection::ButtonModes> : RecordCodec<GuiMissionSelection::ButtonModes> {};

namespace {

constexpr const char* kKeepChild = "PonterDrag";
constexpr float kFadeStep = 2.0f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetX(engine::Component* c, float x) {
    if (!c) return;
    engine::Vector3 p = c->transform()->localPosition();
    p.x = x;
    c->transform()->SetLocalPosition(p);
}

void SetY(engine::Component* c, float y) {
    if (!c) return;
    engine::Vector3 p = c->transform()->localPosition();
    p.y = y;
    c->transform()->SetLocalPosition(p);
}

MissionScriptable* Missions() { return MissionScreens::MissionManager(); }

void PlayClip(engine::GameObject* object, const char* state) {
    if (auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr) animator->Play(state);
}

}  // namespace

void GuiMissionSelection::Reflect(engine::TypeBuilder<GuiMissionSelection>& type) {
    type.Field("_LayerMask", &GuiMissionSelection::_LayerMask)
        .Field("_btnModes", &GuiMissionSelection::_btnModes)
        .Field("_btnExtreme", &GuiMissionSelection::_btnExtreme)
        .Field("_btnMission", &GuiMissionSelection::_btnMission)
        .Field("_btnPlay", &GuiMissionSelection::_btnPlay)
        .Field("_btnPlayPress", &GuiMissionSelection::_btnPlayPress)
        .Field("_btnBack", &GuiMissionSelection::_btnBack)
        .Field("_labelNew", &GuiMissionSelection::_labelNew)
        .Field("_missionsContainer", &GuiMissionSelection::_missionsContainer)
        .Field("_popupGetTruck", &GuiMissionSelection::_popupGetTruck)
        .Field("_popupGetCar", &GuiMissionSelection::_popupGetCar)
        .Field("_popupGetClassAS", &GuiMissionSelection::_popupGetClassAS)
        .Field("_popupRandomMode", &GuiMissionSelection::_popupRandomMode)
        .Field("_popupFreeRide", &GuiMissionSelection::_popupFreeRide)
        .Field("_popupSelectMode", &GuiMissionSelection::_popupSelectMode)
        .Field("_btnGetTruck", &GuiMissionSelection::_btnGetTruck)
        .Field("_btnGetCar", &GuiMissionSelection::_btnGetCar)
        .Field("_btnGetClassAS", &GuiMissionSelection::_btnGetClassAS)
        .Field("_fadeScreen", &GuiMissionSelection::_fadeScreen)
        .Field("checkPlatform", &GuiMissionSelection::checkPlatform)
        .Field("_rightPos", &GuiMissionSelection::_rightPos)
        .Field("_leftPos", &GuiMissionSelection::_leftPos)
        .Field("_yFirstPos", &GuiMissionSelection::_yFirstPos)
        .Field("_yDistance", &GuiMissionSelection::_yDistance);
}

float GuiMissionSelection::ScrollGoalY(int target, float right) {
    const float a = static_cast<float>(target) * kStripStep + kStripLeft;
    const float room = right - a;
    constexpr float kFourButtons = 4.72f;
    if (room < kFourButtons) return static_cast<float>(target - 2) * kStripStep + kStripLeft;
    if (room > kFourButtons) return a;
    return kStripLeft;
}

std::string GuiMissionSelection::MenuPositionKey(const engine::GameObject& button) { return button.name() + "MenuPosition"; }

ButtonMove* GuiMissionSelection::ModeButton(eMission mode) const {
    for (const ButtonModes& entry : _btnModes)
        if (entry._type == mode) return entry._object.Get();
    return nullptr;
}

std::vector<ButtonMission*> GuiMissionSelection::MissionButtons() const {
    std::vector<ButtonMission*> out;
    engine::GameObject* container = _missionsContainer.Get();
    if (!container) return out;
    for (int i = 0; i < container->transform()->childCount(); ++i) {
        engine::GameObject* child = container->transform()->GetChild(i)->gameObject();
        if (child == _btnMission.Get() || child->IsDestroyRequested()) continue;
        if (auto* button = child->GetComponent<ButtonMission>()) out.push_back(button);
    }
    return out;
}

bool GuiMissionSelection::checkTruckSelected() const {
    const MissionScriptable* missions = Missions();
    return missions && missions->checkTruckSelected();
}

bool GuiMissionSelection::checkClassASSelected() const {
    const MissionScriptable* missions = Missions();
    return missions && missions->checkClassAS();
}

void GuiMissionSelection::Start() {
    GuiManager* manager = GuiManager::Instance();
    if (manager) _GuiCamera = manager->GuiCamera();
    MissionScriptable* missions = Missions();

    // The modes with new missions: a single one gets its badge, any gets the label.
    int highlighted = 0;
    if (missions) {
        missions->LoadlevelsHighlight(false);
        highlighted = missions->CountModesToHighlight();
    }
    _showLabel = highlighted > 0;
    for (const ButtonModes& entry : _btnModes) {
        ButtonMove* button = entry._object.Get();
        if (!button) continue;
        if (highlighted == 1 && missions) {
            const NewMissionsMode* marks = missions->NewMissions(entry._type);
            if (marks && marks->_missionNumber && !marks->_missionNumber->empty())
                button->EnableFeedback(entry._type, missions->NewMissionsModes(), checkPlatform.Get());
        }
        switch (entry._type) {
            case eMission::Freeride: _btnFreeRide = button; break;
            case eMission::Park: _btnPark = button; break;
            case eMission::Checkpoint: _btnCheckpoints = button; break;
            case eMission::Arrive: _btnArrive = button; break;
            case eMission::Truck: _btnTruck = button; break;
            case eMission::Race: _btnRace = button; break;
            case eMission::Random: _btnRandom = button; break;
            default: break;
        }
    }

    // Start-up's switches: the modes it leaves out give their place to the random button.
    const bool extreme = missions && missions->ModoExtreme;
    const bool race = !missions || missions->ModoRace;
    if (!extreme && _btnExtreme) {
        _btnExtreme->SetActive(false);
        if (_btnRandom) _btnRandom->transform()->SetLocalPosition(_btnExtreme->transform()->localPosition());
    }
    if (!race && _btnRace) {
        const engine::Vector3 at = _btnRace->transform()->localPosition();
        _btnRace->gameObject()->SetActive(false);
        if (_btnRandom) _btnRandom->transform()->SetLocalPosition(at);
    }
    if (missions && missions->NoFreeride && _btnFreeRide && _btnArrive &&
        Configuration::Instance().getMissionsFinished() <= 1) {
        const float d = _btnFreeRide->transform()->localPosition().y - _btnArrive->transform()->localPosition().y;
        _btnFreeRide->gameObject()->SetActive(false);
        if (engine::Transform* column = _btnFreeRide->transform()->parent()) {
            engine::Vector3 p = column->localPosition();
            p.y += d;
            column->SetLocalPosition(p);
        }
        if (_btnRandom) {
            engine::Vector3 p = _btnRandom->transform()->localPosition();
            p.y -= d;
            _btnFreeRide->transform()->SetLocalPosition(p);
        }
    }
    Show(_labelNew, _showLabel && (!checkPlatform || checkPlatform->MustEnableForPlatform(_labelNew.Get())));

    if (manager) manager->SetGuiPosition(transform());
    if (_fadeScreen) _fadeScreen->FadeOutBlack(1.0f);
    Show(_popupGetTruck, false);
    Show(_btnMission, false);
    PlayClip(gameObject(), "guiEntry");

    if (Configuration::Instance().GetTutorialState() == eTutorialState::goselectmission) {
        if (MissionScreens::Services().showTutorial)
            MissionScreens::Services().showTutorial(static_cast<int>(eTutorialState::godrive), gameObject());
        else if (manager)
            manager->AddGui("GuiTutorial");
        if (missions) missions->MissionInfo.MissionType = eMission::Arrive;
    }

    SetUnselectedPopups();
    setButtonsOrder();
    _playFade = StartRoutine(HideButtons(true));
    canGoIngame = false;
    SetUnselectedMissionButtons();
    // "Choose a mode" until the player does.
    Show(_popupSelectMode, true);
    StartRoutine(WaitAnimation());
}

void GuiMissionSelection::Update() {
    if (!_GuiCamera)
        if (GuiManager* manager = GuiManager::Instance()) _GuiCamera = manager->GuiCamera();
    const engine::Input& input = engine::InputModule::Active();
    for (int i = 0; i < input.TouchCount() && _active; ++i) {
        const engine::Touch touch = input.GetTouch(i);
        const engine::Vector3 point(touch.position.x, touch.position.y, 0.0f);
        switch (touch.phase) {
            case engine::TouchPhase::Began: OnPointerDown(point); break;
            case engine::TouchPhase::Moved: OnPointerMove(point); break;
            case engine::TouchPhase::Ended: OnPointerUp(point); break;
            default: break;
        }
    }
    if (_active && input.GetKeyUp(engine::kBackKey)) {
        // Another screen in front (the tutorial, a dialog) takes the back key for itself.
        bool other = false;
        for (const engine::GameObject* open : engine::GameObject::FindGameObjectsWithTag("Gui"))
            if (open != gameObject() && open->activeInHierarchy() && !open->IsDestroyRequested()) other = true;
        if (!other) LoadScene(eScene::SceneMenu);
    }
}

engine::GameObject* GuiMissionSelection::CastRay(const engine::Vector3& screen) const {
    engine::Camera* camera = _GuiCamera.Get();
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (!camera || !physics) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    const auto hit = physics->Raycast(ray.origin, ray.direction, kRayLength, _LayerMask, engine::QueryTriggers::Collide);
    if (!hit || !hit->collider) return nullptr;
    return hit->collider->gameObject();
}

void GuiMissionSelection::OnPointerDown(const engine::Vector3& screen) {
    if (engine::GameObject* hit = CastRay(screen)) {
        _btnTouch = hit;
        if (auto* mode = hit->GetComponent<ButtonMove>()) mode->setCanMove(true);
    }
    _initTouchPosition = screen;
    _canTouchMussion = true;
}

void GuiMissionSelection::OnPointerMove(const engine::Vector3& screen) {
    if (glm::length(glm::vec2(screen.x - _initTouchPosition.x, screen.y - _initTouchPosition.y)) > kTapSlop)
        _canTouchMussion = false;
    const engine::GameObject* hit = CastRay(screen);
    for (const ButtonModes& entry : _btnModes)
        if (ButtonMove* button = entry._object.Get()) button->setCanMove(hit && hit == button->gameObject());
}

void GuiMissionSelection::OnPointerUp(const engine::Vector3& screen) {
    engine::GameObject* hit = CastRay(screen);
    engine::GameObject* touched = _btnTouch.Get();
    _btnTouch.Reset();
    if (!hit) return;
    if (hit == touched && !_isInAnimationTime) {
        auto is = [&](const engine::Component* c) { return c && c->gameObject() == hit; };
        auto isObject = [&](const engine::Ref<engine::GameObject>& o) { return o && o.Get() == hit; };
        if (is(_btnFreeRide.Get())) {
            _missionType = eMission::Freeride;
            createMenuFreeride();
            engine::PlayerPrefs::SetFloat("SpawnX", 1.3f);
            engine::PlayerPrefs::SetFloat("SpawnZ", 80.0f);
            SetSelection(eMission::Freeride, 0);
            AnalyticsMode("freeride");
        } else if (const ModeEntry* mode = FindMode(hit)) {
            (this->*mode->open)();
            AnalyticsMode(mode->analytics);
        } else if (isObject(_btnBack)) {
            LoadScene(eScene::SceneMenu);
        } else if (const CarButton* offer = FindCarOffer(hit)) {
            Configuration::Instance().Car.setCar(offer->car);
            LoadScene(eScene::SceneMenu);
            if (MissionScriptable* missions = Missions()) missions->MissionInfo.MissionType = offer->mode;
        } else if (isObject(_btnPlay)) {
            AnalyticsUtils::CheckSendModeSelected();
            if (canGoIngame) goIngame();
        } else if (auto* mission = hit->GetComponent<ButtonMission>(); mission && _canTouchMussion &&
                                                                        mission->State() != eMissionState::bloqued) {
            OnMissionTapped(mission);
        }
    }
    for (const ButtonModes& entry : _btnModes)
        if (ButtonMove* button = entry._object.Get()) button->setCanMove(false);
}

const GuiMissionSelection::ModeEntry* GuiMissionSelection::FindMode(const engine::GameObject* hit) const {
    static const ModeEntry kModes[] = {
        {&GuiMissionSelection::_btnArrive, nullptr, &GuiMissionSelection::createMenuArrive, "arrive"},
        {&GuiMissionSelection::_btnPark, nullptr, &GuiMissionSelection::createMenuPark, "park"},
        {&GuiMissionSelection::_btnCheckpoints, nullptr, &GuiMissionSelection::createMenuCheckpoints, "checkpoint"},
        {nullptr, &GuiMissionSelection::_btnExtreme, &GuiMissionSelection::createMenuExtreme, "extreme"},
        {&GuiMissionSelection::_btnRace, nullptr, &GuiMissionSelection::createMenuRace, "race"},
        {&GuiMissionSelection::_btnTruck, nullptr, &GuiMissionSelection::createMenuTruck, "truck"},
        {&GuiMissionSelection::_btnRandom, nullptr, &GuiMissionSelection::SelectRandom, "random"},
    };
    for (const ModeEntry& mode : kModes) {
        const engine::GameObject* object = nullptr;
        if (mode.button) {
            if (const ButtonMove* button = (this->*mode.button).Get()) object = button->gameObject();
        } else {
            object = (this->*mode.object).Get();
        }
        if (object && object == hit) return &mode;
    }
    return nullptr;
}

const GuiMissionSelection::CarButton* GuiMissionSelection::FindCarOffer(const engine::GameObject* hit) const {
    // Each offer chooses its car and the mode it suits, and goes back to the menu to drive it.
    static const CarButton kOffers[] = {
        {&GuiMissionSelection::_btnGetTruck, eCar::carMercedesTruck, eMission::Truck},
        {&GuiMissionSelection::_btnGetClassAS, eCar::carMustang, eMission::Extreme},
        {&GuiMissionSelection::_btnGetCar, eCar::carGolf, eMission::Park},
    };
    for (const CarButton& offer : kOffers)
        if (const engine::GameObject* object = (this->*offer.object).Get(); object && object == hit) return &offer;
    return nullptr;
}

void GuiMissionSelection::OnMissionTapped(ButtonMission* button) {
    if (ButtonMission* previous = _buttonMission.Get()) previous->buttonSelected(false);
    _buttonMission = button;
    button->buttonSelected(true);
    for (const auto* popup : {&_popupGetTruck, &_popupGetClassAS, &_popupGetCar}) Show(*popup, false);
    if (engine::GameObject* popup = CarPopupFor(_missionType)) {
        popup->SetActive(true);
        return;
    }
    SetSelection(_missionType, button->Number());
}

engine::GameObject* GuiMissionSelection::CarPopupFor(eMission mode) const {
    const bool truck = checkTruckSelected();
    if (mode == eMission::Truck && !truck) return _popupGetTruck.Get();
    if (mode == eMission::Extreme && !checkClassASSelected()) return _popupGetClassAS.Get();
    if (mode != eMission::Truck && mode != eMission::Freeride && mode != eMission::Extreme && truck) return _popupGetCar.Get();
    return nullptr;
}

void GuiMissionSelection::SetSelection(eMission mode, int number) {
    MissionScriptable* missions = Missions();
    if (!missions) return;
    missions->MissionInfo = {mode, number};
    missions->AccesFromFreeride = false;
    missions->setIsRandomMission(false);
}

void GuiMissionSelection::AnalyticsMode(const char* name) { AnalyticsUtils::modeSelected = name; }

void GuiMissionSelection::SetUnselectedPopups() {
    for (const auto* popup : {&_popupGetTruck, &_popupGetCar, &_popupGetClassAS, &_popupRandomMode, &_popupFreeRide})
        Show(*popup, false);
}

void GuiMissionSelection::SetUnselectedMissionButtons() {
    SetUnselectedPopups();
    // The race button keeps its x: the column was drawn with it standing out.
    for (ButtonMove* button : {_btnFreeRide.Get(), _btnRandom.Get(), _btnPark.Get(), _btnCheckpoints.Get(),
                               _btnTruck.Get(), _btnArrive.Get()})
        SetX(button, _leftPos);
    if (engine::GameObject* extreme = _btnExtreme.Get()) SetX(extreme->transform(), _leftPos);
    for (const ButtonModes& entry : _btnModes)
        if (ButtonMove* button = entry._object.Get()) button->setIsSelected(false);
}

void GuiMissionSelection::SelectModeButton(ButtonMove* button) {
    if (!button) return;
    SetX(button, _rightPos);
    button->setIsSelected(true);
}

void GuiMissionSelection::setButtonsOrder() {
    if (engine::PlayerPrefs::GetInt("HaveSetRandomOrder", 0) == 0) {
        RandomizeOrder();
        return;
    }
    setRandomOrder();
    Show(_popupSelectMode, false);
}

void GuiMissionSelection::RandomizeOrder() {
    std::vector<ButtonMove*> left;
    for (ButtonMove* button : {_btnFreeRide.Get(), _btnCheckpoints.Get(), _btnArrive.Get(), _btnPark.Get(),
                               _btnTruck.Get(), _btnRace.Get(), _btnRandom.Get()})
        if (button) left.push_back(button);
    int slot = 0;
    while (!left.empty()) {
        const int pick = engine::Random::Global().Range(0, static_cast<int>(left.size()));
        ButtonMove* button = left[static_cast<std::size_t>(pick)];
        left.erase(left.begin() + pick);
        SetY(button, SlotY(slot));
        engine::PlayerPrefs::SetInt(MenuPositionKey(*button->gameObject()), slot);
        ++slot;
    }
    engine::PlayerPrefs::SetInt("HaveSetRandomOrder", 1);
}

void GuiMissionSelection::setRandomOrder() {
    for (ButtonMove* button : {_btnFreeRide.Get(), _btnCheckpoints.Get(), _btnArrive.Get(), _btnPark.Get(),
                               _btnTruck.Get(), _btnRace.Get(), _btnRandom.Get()}) {
        if (!button) continue;
        // A stored slot outside the column (a damaged or older settings file) is dealt to the last slot.
        const int slot = std::clamp(engine::PlayerPrefs::GetInt(MenuPositionKey(*button->gameObject()), 0), 0, 6);
        SetY(button, SlotY(slot));
    }
}

void GuiMissionSelection::createMenuFreeride() {
    canGoIngame = true;
    if (engine::GameObject* container = _missionsContainer.Get())
        for (int i = container->transform()->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = container->transform()->GetChild(i)->gameObject();
            if (child->name() != kKeepChild && child != _btnMission.Get()) engine::Object::Destroy(child);
        }
    _buttonMission.Reset();
    if (MissionScriptable* missions = Missions()) missions->MissionInfo.MissionType = eMission::Freeride;
    engine::PlayerPrefs::SetInt("LastMissionTypeSelected", 0);
    SetUnselectedMissionButtons();
    SelectModeButton(_btnFreeRide.Get());
    Show(_popupSelectMode, false);
    Show(_popupFreeRide, true);
    StopRoutine(_playFade);
    _playFade = StartRoutine(HideButtons(false));
}

void GuiMissionSelection::createMenuRandom() {
    canGoIngame = true;
    if (engine::GameObject* container = _missionsContainer.Get())
        for (int i = container->transform()->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = container->transform()->GetChild(i)->gameObject();
            if (child->name() != kKeepChild && child != _btnMission.Get()) engine::Object::Destroy(child);
        }
    _buttonMission.Reset();
    SetUnselectedMissionButtons();
    SelectModeButton(_btnRandom.Get());
    Show(_popupSelectMode, false);
    Show(_popupRandomMode, true);
    StopRoutine(_playFade);
    _playFade = StartRoutine(HideButtons(false));
}

void GuiMissionSelection::SelectRandom() {
    _missionType = eMission::Random;
    createMenuRandom();
    MissionScriptable* missions = Missions();
    if (!missions) return;
    const eMission type = missions->GenerateRandomMissionType();
    missions->MissionInfo = {type, MissionsData::GetMissionAvailable(type)};
    missions->AccesFromFreeride = false;
    missions->setIsRandomMission(true);
}

void GuiMissionSelection::createMenuMode(eMission mode, bool feedback) {
    ButtonMove* button = ModeButton(mode);
    if (feedback && button) button->DisableFeedback();
    _missionType = mode;
    if (MissionScriptable* missions = Missions()) missions->MissionInfo.MissionType = mode;
    engine::PlayerPrefs::SetInt("LastMissionTypeSelected", static_cast<int>(mode));
    SetUnselectedMissionButtons();
    if (mode == eMission::Extreme) {
        if (engine::GameObject* extreme = _btnExtreme.Get()) SetX(extreme->transform(), _rightPos);
    }
    SelectModeButton(button);
    Show(_popupSelectMode, false);
    createButtons();
}

void GuiMissionSelection::createButtons() {
    Show(_labelNew, false);
    SetUnselectedPopups();
    engine::GameObject* container = _missionsContainer.Get();
    if (container) {
        for (int i = container->transform()->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = container->transform()->GetChild(i)->gameObject();
            if (child->name() != kKeepChild && child != _btnMission.Get()) engine::Object::Destroy(child);
        }
        container->transform()->SetLocalPosition({0.4f, -17.0f, 0.0f});
    }
    _buttonMission.Reset();
    if (engine::GameObject* popup = CarPopupFor(_missionType)) {
        popup->SetActive(true);
        StopRoutine(_playFade);
        _playFade = StartRoutine(HideButtons(true));
        canGoIngame = false;
        return;
    }
    canGoIngame = true;
    StopRoutine(_playFade);
    _playFade = StartRoutine(HideButtons(false));
    MissionScriptable* missions = Missions();
    const int count = missions ? missions->GetMaxMissionNumber(_missionType) : 0;
    const NewMissionsMode* marks = missions ? missions->NewMissions(_missionType) : nullptr;
    int target = 0;
    engine::GameObject* prototype = _btnMission.Get();
    for (int n = 0; n < count && container && prototype; ++n) {
        engine::GameObject* copy = engine::Template::Clone(*prototype, container->transform());
        if (!copy) break;
        copy->SetActive(true);
        copy->transform()->SetLocalPosition({kStripX, kStripFirstY - kStripStep * static_cast<float>(n), 0.0f});
        auto* button = copy->GetComponent<ButtonMission>();
        if (!button) continue;
        const MissionState* stored = MissionsData::GetStateMission(_missionType, n);
        const eMissionState state = stored ? stored->State : eMissionState::bloqued;
        button->setMission(_missionType, n, state, marks && marks->IsNew(n));
        button->buttonSelected(false);
        if (state == eMissionState::available) {
            _buttonMission = button;
            button->buttonSelected(true);
            SetSelection(_missionType, n);
        }
        if (state != eMissionState::bloqued) target = n;
    }
    Show(_btnMission, false);
    Drag* drag = container ? container->GetComponent<Drag>() : nullptr;
    const float right = static_cast<float>(count) * kStripStep - 5.0f;
    if (drag) {
        drag->setPointerDragUpPosition({0.0f, 4.5f, 0.0f});
        drag->setUpPosition(kStripLeft);
        drag->setDownPosition(right);
        StartRoutine(MoveDragToLastCompleteMission(drag, target, right));
    }
}

engine::Routine GuiMissionSelection::MoveDragToLastCompleteMission(Drag* drag, int target, float right) {
    engine::Ref<Drag> keep(drag);
    const engine::Vector3 start(0.4f, kStripLeft, 0.0f);
    const engine::Vector3 goal(0.4f, ScrollGoalY(target, right), 0.0f);
    drag->SetActiveInput(false);
    float t = 0.0f;
    while (keep) {
        t += engine::Time::deltaTime();
        const engine::Vector3 at = start + (goal - start) * std::min(t, 1.0f);
        keep->transform()->SetLocalPosition(at);
        if (glm::length(goal - at) < 1.0f) {
            keep->SetActiveInput(true);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine GuiMissionSelection::HideButtons(bool pHide) {
    engine::GameObject* play = _btnPlay.Get();
    if (!play) co_return;
    Show(_btnPlayPress, !pHide);
    std::vector<engine::SpriteRenderer*> sprites = play->GetComponentsInChildren<engine::SpriteRenderer>(true);
    if (sprites.empty()) co_return;
    engine::Color color = sprites.front()->color();
    while (pHide ? color.a > 0.25f : color.a < 1.0f) {
        color.a = std::clamp(color.a + (pHide ? -1.0f : 1.0f) * kFadeStep * engine::Time::deltaTime(), 0.25f, 1.0f);
        for (engine::SpriteRenderer* sprite : sprites) sprite->SetColor(color);
        co_await engine::NextFrame();
    }
}

engine::Routine GuiMissionSelection::WaitAnimation() {
    co_await engine::WaitForSeconds(kEntryGuard);
    _isInAnimationTime = false;
}

void GuiMissionSelection::goIngame() {
    AnalyticsUtils::CheckSendCarSelectContent();
    Configuration& config = Configuration::Instance();
    if (config.GetTutorialState() == eTutorialState::tutorialFinished && engine::PlayerPrefs::GetInt("EventFirstMission", 0) == 0)
        engine::PlayerPrefs::SetInt("EventFirstMission", 1);
    MissionScriptable* missions = Missions();
    const eMission mode = missions ? missions->MissionInfo.MissionType : _missionType;
    if ((mode == eMission::Truck && !checkTruckSelected()) || (mode == eMission::Extreme && !checkClassASSelected())) return;
    LoadScene(eScene::SceneInGame);
    if (mode == eMission::Freeride) config.MissionFreerideCount = 0;
}

void GuiMissionSelection::LoadScene(eScene scene) {
    if (!_active) return;
    _active = false;
    _nextScene = scene;
    PlayClip(gameObject(), "guiExit");
    for (ButtonMove* button : engine::GameObject::FindObjectsOfType<ButtonMove>()) button->setStatic(true);
    if (_fadeScreen) _fadeScreen->FadeInBlack(0.4f);
    StartRoutine(LoadSceneRoutine(scene));
}

engine::Routine GuiMissionSelection::LoadSceneRoutine(eScene scene) {
    co_await engine::WaitForSeconds(0.4f);
    if (scene == eScene::SceneInGame) co_await engine::WaitForSeconds(0.1f);
    // The in-game scene goes behind its loading screen; the others through the screen manager.
    MissionScreens::LoadScene(scene);
}
