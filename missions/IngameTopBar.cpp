/*
 * Lays out the in-run top bar and keeps its values current. GameInitialized picks the fields for
 * the mission type and keeps the running mission; CarInitialized then opens Update, which reads
 * the mission and the game state each frame until GameFinished closes it. The active flag of a
 * field's object doubles as state: the layout sets it, and most update steps test it before they
 * write, so a hidden field costs no formatting. The width match runs apart from this, as it has to
 * wait for a finished layout pass.
 */
#include "missions/IngameTopBar.h"
#include "missions/MissionRaceBase.h"

#include <cmath>

#include <fmt/format.h>

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "garage/MyStore.h"
#include "missions/CheckPointController.h"
#include "missions/IMissionGame.h"
#include "missions/IngameHolderManager.h"
#include "missions/Mission.h"
#include "missions/MissionCheckPoint.h"
#include "missions/MissionScriptable.h"
#include "platform/AnalyticsManager.h"
#include "vehicle/CarCamerasController.h"
#include "vehicle/HudGame.h"
#include "vehicle/HudText.h"

namespace {
// A triangle wave from 0 up to length and back, with a period of twice the length. For length 1, t
// = 0.5 gives 0.5, t = 1 gives 1, t = 1.5 gives 0.5 and t = 2 is back at 0. The length must not be
// zero, since fmod would return NaN.
float PingPong(float t, float length) {
    const float m = std::fmod(std::fabs(t), length * 2.0f);
    return length - std::fabs(m - length);
}

// An unassigned field is skipped, so a HUD without some of the objects can use the same layout
// code.
void Show(const engine::Ref<engine::GameObject>& field, bool on) {
    if (field) field->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

// The authored size of a counter's text, for the smaller total beside the count.
int FontSize(const engine::Ref<engine::Text>& text) { return text ? text->fontSize : 0; }

// Gives 0 for a mission that is not a checkpoint route, so UpdateDistance can ask before it looks
// at the type.
int ActualCheckpoint(Mission& mission) {
    auto* route = dynamic_cast<MissionCheckPoint*>(&mission);
    return route != nullptr ? route->ActualCheckpoint() : 0;
}
}  // namespace

void IngameTopBar::Reflect(engine::TypeBuilder<IngameTopBar>& type) {
    type.Field("_topBarRoot", &IngameTopBar::_topBarRoot)
        .Field("_holder", &IngameTopBar::_holder)
        .Field("_restartButton", &IngameTopBar::_restartButton)
        .Field("_timeLabel", &IngameTopBar::_timeLabel)
        .Field("_textTime", &IngameTopBar::_textTime)
        .Field("_textTotalTime", &IngameTopBar::_textTotalTime)
        .Field("_icoTimer", &IngameTopBar::_icoTimer)
        .Field("_textPosition", &IngameTopBar::_textPosition)
        .Field("_textLap", &IngameTopBar::_textLap)
        .Field("_positionObject", &IngameTopBar::_positionObject)
        .Field("_lapObject", &IngameTopBar::_lapObject)
        .Field("_checkPointObject", &IngameTopBar::_checkPointObject)
        .Field("_textCheckpoint", &IngameTopBar::_textCheckpoint)
        .Field("_parkObject", &IngameTopBar::_parkObject)
        .Field("_distanceObject", &IngameTopBar::_distanceObject)
        .Field("_textDistance", &IngameTopBar::_textDistance)
        .Field("_txtNext", &IngameTopBar::_txtNext)
        .Field("_distanceIcon", &IngameTopBar::_distanceIcon)
        .Field("_coinsObject", &IngameTopBar::_coinsObject)
        .Field("_coinsText", &IngameTopBar::_coinsText)
        .Field("_driftObject", &IngameTopBar::_driftObject)
        .Field("_textDrift", &IngameTopBar::_textDrift)
        .Field("_billsObject", &IngameTopBar::_billsObject)
        .Field("_textbillsBags", &IngameTopBar::_textbillsBags)
        .Field("_textbillsCoins", &IngameTopBar::_textbillsCoins)
        .Field("_velocityObject", &IngameTopBar::_velocityObject)
        .Field("_textVelocitycoins", &IngameTopBar::_textVelocitycoins)
        .Field("_wrongDirection", &IngameTopBar::_wrongDirection)
        .Field("_rootDamage", &IngameTopBar::_rootDamage)
        .Field("_colorBar", &IngameTopBar::_colorBar)
        .Field("_colorGradient", &IngameTopBar::_colorGradient)
        .Field("_bar", &IngameTopBar::_bar)
        .Field("_gradientBar", &IngameTopBar::_gradientBar)
        .Field("dragDistanceIcon", &IngameTopBar::dragDistanceIcon)
        .Method("PauseGame", &IngameTopBar::PauseGame)
        .Method("RestartGame", &IngameTopBar::RestartGame)
        .Method("changeCamera", &IngameTopBar::changeCamera);
}

// Every field starts false, so a case names just what it switches on, and a type without a case
// gets an empty bar. Arrive, for example, gives restart, time, damage and distance, while Truck
// has the checkpoint count as well.
IngameTopBar::Fields IngameTopBar::FieldsFor(eMission type) {
    Fields f;
    switch (type) {
    case eMission::Freeride: f.restart = f.coins = true; break;
    case eMission::Park:
    case eMission::Checkpoint:
    case eMission::Truck: f.restart = f.time = f.damage = f.distance = f.checkpoint = true; break;
    case eMission::Arrive: f.restart = f.time = f.damage = f.distance = true; break;
    case eMission::Drift: f.time = f.drift = true; break;
    case eMission::Bills: f.time = f.bills = true; break;
    case eMission::Velocity: f.time = f.velocity = true; break;
    case eMission::Extreme:
    case eMission::Random: f.restart = true; break;
    case eMission::Race: f.restart = f.position = f.lap = f.damage = true; break;
    case eMission::DragRace: f.restart = f.position = f.distance = true; break;
    }
    return f;
}

void IngameTopBar::GameInitialized() {
    _type = HudGame::MissionType();
    SetButtonsByMode(_type);
    _mission = IngameHolderManager::RunMission();
    // The layout has just set the distance field afresh. If the flag stayed set from an earlier
    // drag race, UpdateDistance would hide the field again wherever the car stands.
    _dragDistanceGone = false;
}

void IngameTopBar::SetButtonsByMode(eMission type) {
    SetScreenFeedback(FieldsFor(type));
    if (type == eMission::Race) {
        // The race standings enable it at the end of the count-down and drive the warning.
        ActiveRestartButton(false);
        // Clears a warning left on by an earlier run; the layout table does not cover this object.
        SetWrongDir(false);
    } else {
        // A race may have left the button disabled, so the other modes enable it explicitly.
        ActiveRestartButton(true);
    }
}

// Writes on as well as off for each entry, so nothing remains of the previous layout. This is also
// what hides the parking field again after UpdateCheckpoints has shown it.
void IngameTopBar::SetScreenFeedback(const Fields& f) {
    if (_restartButton) _restartButton->gameObject()->SetActive(f.restart);
    Show(_timeLabel, f.time);
    Show(_positionObject, f.position);
    Show(_lapObject, f.lap);
    Show(_rootDamage, f.damage);
    Show(_distanceObject, f.distance);
    Show(_checkPointObject, f.checkpoint);
    Show(_coinsObject, f.coins);
    Show(_billsObject, f.bills);
    Show(_driftObject, f.drift);
    Show(_velocityObject, f.velocity);
    Show(_parkObject, f.park);
}

// Until this is set, Update does nothing but the pending width match.
void IngameTopBar::CarInitialized() { _initialized = true; }

void IngameTopBar::ControlsInitialized() {
    // Set before the first try: if the layout is not ready, the request stays pending and Update
    // repeats it each frame.
    _matchWidth = true;
    MatchWidth();
}

// MatchWidth refuses to measure in this frame. If the bar is enabled in frame 100, frame 101 is
// the first that can set the width.
void IngameTopBar::OnEnable() { _enabledFrame = engine::Time::frameCount(); }

void IngameTopBar::MatchWidth() {
    if (!_topBarRoot || !_holder) {
        // Without both rectangles the match can't be made, so the request is dropped instead of
        // being retried each frame.
        _matchWidth = false;
        return;
    }
    // Rectangles are those of the last layout pass: while the HUD is hidden, or in the frame it
    // was shown, they are stale, and the width waits for a frame that has laid the HUD out.
    if (!isActiveAndEnabled() || engine::Time::frameCount() <= _enabledFrame) return;
    _topBarRoot->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _holder->rect().width);
    _matchWidth = false;
}

void IngameTopBar::GameFinished() {
    // The fields keep their last values from here on. The pulse has to be reset now, because
    // Update returns before UpdatePulse and would leave icon and text frozen at some size and
    // tint.
    _initialized = false;
    StopPulse();
}

void IngameTopBar::PauseGame() {
    GameMessenger::Broadcast(GameMessageType::ExitIngame);
    GameMessenger::Broadcast(GameMessageType::GamePaused);
}

void IngameTopBar::RestartGame() { HudGame::Restart(); }

void IngameTopBar::changeCamera() {
    if (_type == eMission::DragRace) return;
    auto* cameras = engine::GameObject::FindObjectOfType<CarCamerasController>();
    if (cameras == nullptr) return;
    // While the cameras report parking, the view is neither switched nor stored in the
    // configuration.
    if (!cameras->Parking()) {
        cameras->ChangeNextCamera();
        Configuration::Instance().Car.setCamera(cameras->Index());
    }
    // Listed in the order of the camera index, so index 1 reports "Medium". The range test below
    // keeps the lookup inside the array; an index without a name reports nothing.
    static constexpr const char* kNames[] = {"Close", "Medium", "Inside"};
    const int index = cameras->Index();
    if (index >= 0 && index < 3)
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->SetUserProperty("Camera_Selection", kNames[index]);
}

// Changes only whether the button reacts. Whether it is visible comes from the restart entry of
// the layout.
void IngameTopBar::ActiveRestartButton(bool on) {
    if (_restartButton) _restartButton->interactable = on;
}

void IngameTopBar::SetWrongDir(bool on) { Show(_wrongDirection, on); }

// Reads the object's own flag, and counts an unassigned field as hidden.
bool IngameTopBar::Shown(const engine::Ref<engine::GameObject>& field) { return field && field->activeSelf(); }

void IngameTopBar::Update() {
    if (_matchWidth) MatchWidth();
    if (!_initialized) return;
    Mission* mission = _mission.Get();
    // Without a mission the damage, coin and drift fields still update, as they read their values
    // elsewhere.
    if (mission != nullptr) {
        if (Shown(_timeLabel)) UpdateTime(*mission);
        UpdateRaceInfo(*mission);
        // This latches: the pulse continues until StopPulse, even if the time left rises above the
        // limit again.
        if (!_pulsing && mission->Timer() < kPulseSeconds) _pulsing = true;
    }
    UpdatePulse();
    if (Shown(_rootDamage)) UpdateDamage();
    // After the mission has finished, the last distance stays on display.
    if (mission != nullptr && Shown(_distanceObject) && !mission->Finished()) UpdateDistance(*mission);
    if (mission != nullptr) UpdateCheckpoints(*mission);
    if (Shown(_coinsObject)) UpdateCoins();
    if (Shown(_driftObject)) SetText(_textDrift, Configuration::NumberToString(HudGame::DriftScore(), 0));
}

void IngameTopBar::UpdateTime(Mission& mission) {
    // Timer counts the time left; the bar shows the time used and the limit.
    SetText(_textTime, HudText::MinutesSecondsHundredths(mission.MaxTimer() - mission.Timer()));
    // With a limit of 90 seconds and 30 left, the first text shows 60 seconds and this one 90.
    SetText(_textTotalTime, HudText::MinutesSecondsHundredths(mission.MaxTimer()));
}

void IngameTopBar::UpdateRaceInfo(Mission& mission) {
    // Other missions have no position or laps and leave here. The two fields are tested separately
    // because a drag race shows the position without the laps.
    const auto* race = dynamic_cast<const MissionRaceBase*>(&mission);
    if (race == nullptr) return;
    if (Shown(_positionObject)) SetText(_textPosition, HudText::Fraction(race->getPlayerPosition(), race->getTotalCarsCount(), FontSize(_textPosition)));
    if (Shown(_lapObject)) SetText(_textLap, HudText::Fraction(race->getPlayerLapsCompleted(), race->getTotalLaps(), FontSize(_textLap)));
}

void IngameTopBar::UpdatePulse() {
    if (!_pulsing) return;
    // Doubling the time makes one full swing last a second. At f = 0.5 the scale is 1.05 and the
    // colour half way to red; at f = 1 they are 1.1 and full red.
    const float f = PingPong(engine::Time::time() * 2.0f, 1.0f);
    const engine::Vector3 scale{1.0f + 0.1f * f, 1.0f + 0.1f * f, 1.0f};
    const engine::Color colour{1.0f, 1.0f - f, 1.0f - f, 1.0f};
    if (_icoTimer) {
        _icoTimer->transform()->SetLocalScale(scale);
        _icoTimer->color = colour;
    }
    if (_textTime) {
        _textTime->transform()->SetLocalScale(scale);
        _textTime->color = colour;
    }
}

void IngameTopBar::StopPulse() {
    // Leaves a field that never pulsed as it was authored. After a pulse, both graphics go to
    // scale 1 and white, not to remembered values.
    if (!_pulsing) return;
    _pulsing = false;
    // The references have different types, so the cast gives the list a single element type.
    for (engine::Graphic* g : {_icoTimer.Get(), static_cast<engine::Graphic*>(_textTime.Get())}) {
        if (g == nullptr) continue;
        g->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        g->color = engine::Color::White();
    }
}

void IngameTopBar::UpdateDamage() {
    std::optional<float> damage;
    if (IMissionGame* game = IMissionGame::Instance()) damage = game->CarCollidedFactor();
    // With no game or no reported factor the bars read as undamaged, which is 0.
    const float factor = damage.value_or(0.0f);
    if (_bar) _bar->fillAmount = factor;
    if (_gradientBar) _gradientBar->fillAmount = factor;
    // The limits belong to the lower step: 0.25 gives entry 0, 0.4 and 0.5 give entry 1, and 0.51
    // gives entry 2. If a colour list is too short for the entry, that bar keeps its present
    // colour.
    const std::size_t entry = factor > 0.5f ? 2 : factor > 0.25f ? 1 : 0;
    if (_bar && entry < _colorBar.size()) _bar->color = _colorBar[entry];
    if (_gradientBar && entry < _colorGradient.size()) _gradientBar->color = _colorGradient[entry];
}

void IngameTopBar::UpdateDistance(Mission& mission) {
    IMissionGame* game = IMissionGame::Instance();
    engine::GameObject* car = game != nullptr ? game->CarGameObject() : nullptr;
    const int count = static_cast<int>(mission.Checkpoints().size());
    const int actual = ActualCheckpoint(mission);
    // -1 means no target.
    int target = -1;
    const char* caption = "lbl_distance_next";
    switch (_type) {
    case eMission::Park:
    // With three checkpoints, actual = 2 aims at the last one and actual = 3 at nothing, because
    // only the parking remains.
    case eMission::Truck: target = actual < count ? actual : -1; break;
    case eMission::Checkpoint: target = actual; break;
    case eMission::Arrive:
    // These modes measure to the first checkpoint in the list, under the finish caption.
    case eMission::DragRace: target = 0, caption = "lbl_distance_finish"; break;
    default: return;
    }
    SetText(_txtNext, Configuration::GetLanguageValue(caption));
    // The icon is a glyph of the icon font on the shipped HUD; a picture swaps only on an image.
    auto* distancePicture = dynamic_cast<engine::UiImage*>(_distanceIcon.Get());
    if (_type == eMission::DragRace && distancePicture && !dragDistanceIcon.empty())
        if (auto texture = dragDistanceIcon.Load()) distancePicture->sprite = engine::Sprite::FromTexture(std::move(texture));
    // This range test covers the cases above that set an index without comparing it to the count,
    // such as an empty list in Arrive.
    CheckPointController* checkpoint = target >= 0 && target < count ? mission.Checkpoints()[static_cast<std::size_t>(target)].Get() : nullptr;
    if (car == nullptr || checkpoint == nullptr) return;
    // A straight line between the two positions, not the length of the road.
    const float metres = glm::distance(car->transform()->position(), checkpoint->transform()->position());
    // The flag makes hiding permanent for the run: a car that moves beyond the limit again, for
    // instance by passing the finish, does not bring the field back.
    if (_type == eMission::DragRace && (_dragDistanceGone || metres <= kDragFinishHide)) {
        _dragDistanceGone = true;
        Show(_distanceObject, false);
        return;
    }
    SetText(_textDistance, fmt::format("{}m", HudText::RoundHalfEven(metres)));
}

void IngameTopBar::UpdateCheckpoints(Mission& mission) {
    if (_type != eMission::Park && _type != eMission::Checkpoint && _type != eMission::Truck) return;
    const int count = static_cast<int>(mission.Checkpoints().size());
    const int actual = ActualCheckpoint(mission);
    // An empty checkpoint list also matches, 0 being equal to 0, and goes straight to parking. A
    // Checkpoint mission never enters here and shows its full count at the end.
    if ((_type == eMission::Park || _type == eMission::Truck) && actual == count) {
        // Only the parking is left.
        Show(_parkObject, true);
        Show(_checkPointObject, false);
        Show(_distanceObject, false);
        return;
    }
    SetText(_textCheckpoint, HudText::Fraction(actual, count, FontSize(_textCheckpoint)));
}

void IngameTopBar::UpdateCoins() {
    MyStore* store = MyStore::Instance();
    // Read each frame, so a change of the balance during the run shows at once; without a store
    // the total starts from 0.
    _moneyCount = store != nullptr ? static_cast<int>(store->SilverBalance()) : 0;
    const int shown = _coins.Step(static_cast<float>(HudGame::TotalScore()));
    // The sum is made in long long so that balance plus score cannot overflow an int. A balance of
    // 500 with 30 rolled up so far shows 530.
    SetText(_coinsText, Configuration::NumberToString(static_cast<long long>(_moneyCount) + shown, 0));
}
