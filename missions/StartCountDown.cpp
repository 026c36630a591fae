/*
 * Drives the start count-down as a small timer machine. CountDownBegins loads the first number and
 * sets `_initialized`; Update then steps `_amount` down each time `_timeAnim` runs out, until "GO"
 * is shown and CountDownEnds is broadcast. `_goLeft` outlives the counting and times the removal
 * of "GO". GameInitialized must have run before HidePause can restart the count, since it supplies
 * `_mission`.
 */
#include "missions/StartCountDown.h"

#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "missions/Mission.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"

void StartCountDown::Reflect(engine::TypeBuilder<StartCountDown>& type) {
    type.Field("_startAmount", &StartCountDown::_startAmount)
        .Field("_textNumber", &StartCountDown::_textNumber)
        .Field("_timeOffset", &StartCountDown::_timeOffset)
        .Field("_animation", &StartCountDown::_animation)
        .Field("_clipLength", &StartCountDown::_clipLength)
        .Field("_image", &StartCountDown::_image)
        .Method("ShowPause", &StartCountDown::ShowPause)
        .Method("HidePause", &StartCountDown::HidePause)
        .Method("GameInitialized", &StartCountDown::GameInitialized)
        .Method("GameFinished", &StartCountDown::GameFinished)
        .Method("CarInitialized", &StartCountDown::CarInitialized)
        .Method("ControlsInitialized", &StartCountDown::ControlsInitialized);
}
CITYDRIVE_REGISTER_COMPONENT(StartCountDown)

void StartCountDown::Awake() {
    _listening = GameMessenger::AddListener(GameMessageType::CountDownBegins, this, &StartCountDown::OnCountDownBegins);
}

void StartCountDown::OnDestroy() {
    // Removes the listener only if AddListener reported success in Awake.
    if (_listening) GameMessenger::RemoveListener(GameMessageType::CountDownBegins, this, &StartCountDown::OnCountDownBegins);
}

void StartCountDown::OnEnable() {
    // Hidden while "GO" was still on screen: the rest of that clip must not show when the HUD
    // comes back.
    if (!hasBeenPausedDuringGo) return;
    if (_image) {
        engine::Color c = _image->color;
        c.a = 0.0f;
        _image->color = c;
    }
    for (int i = 0, n = transform()->childCount(); i < n; ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
}

void StartCountDown::Play(const char* clip) {
    if (_animation) _animation->Play(clip);
}

void StartCountDown::ShowAmount() {
    if (!_textNumber) return;
    _textNumber->gameObject()->SetActive(true);
    _textNumber->text = _amount > 0 ? std::to_string(_amount) : "GO";
}

void StartCountDown::OnCountDownBegins() {
    // A rest left from an earlier "GO" would otherwise run out during the new count and hide its
    // number.
    _goLeft = 0.0f;
    _amount = _startAmount;
    // With the defaults each number holds 0.5 + 1.0 = 1.5 s, so 3, 2 and 1 take about 4.5 s before
    // "GO".
    _timeAnim = _clipLength + _timeOffset;
    ShowAmount();
    Play(kClipNumber);
    _initialized = true;
}

void StartCountDown::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    // Taken before the time is reduced and kept while the object is disabled, so OnEnable sees
    // whether "GO" was showing in the last update.
    hasBeenPausedDuringGo = _goLeft > 0.0f;
    if (_goLeft > 0.0f) {
        _goLeft -= dt;
        // The "GO" clip ends with the number gone.
        if (_goLeft <= 0.0f && _textNumber) _textNumber->gameObject()->SetActive(false);
    }
    // Stands below the "GO" timer on purpose: that timer must still run after the counting has
    // ended.
    if (!_initialized) return;
    _timeAnim -= dt;
    if (_timeAnim >= 0.0f || _amount < 0) return;
    --_amount;
    _timeAnim = _clipLength + _timeOffset;
    ShowAmount();
    if (_amount > 0) {
        Play(kClipNumber);
        return;
    }
    Play(kClipGo);
    _goLeft = _clipLength;
    // Cleared before the broadcast, so a listener that starts a new count-down at once does not
    // have it switched off here.
    _initialized = false;
    GameMessenger::Broadcast(GameMessageType::CountDownEnds);
}

void StartCountDown::ShowPause() { _initialized = false; }

void StartCountDown::GameFinished() { _initialized = false; }

void StartCountDown::HidePause() {
    // Restarts only while the mission has not begun; after that, closing the pause leaves the
    // count-down alone.
    if (_mission && !_mission->Initated()) OnCountDownBegins();
}

void StartCountDown::GameInitialized() {
    if (MissionScriptable* missions = MissionScreens::MissionManager()) _mission = missions->MissionInstance();
    if (!_animation) _animation = GetComponent<engine::Animator>();
}
