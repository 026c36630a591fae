/*
 * Runs the result screen from opening to the player's choice of where to go next. Start copies the
 * run's scores and the selected mission into members, decides win or loss, works out the next
 * mission and then fills one of two layouts, so the layouts depend on everything Start has read
 * before them. After a win, Update drives a timed count-up in phases, with CountUpStep closing one
 * phase and opening the next. The rewarded video is a request and answer pair: DoubleCoinsPressed
 * marks the request and onAdRewardedClosed pays it out and clears the mark. The four ways out
 * share the _wayChosen latch, so the first press decides and later ones do nothing.
 */
#include "missions/GuiGameIsOver.h"

#include "missions/GPSWaypointsController.h"

#include <algorithm>
#include <any>
#include <array>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "core/SettingsTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFieldCodecs.h"
#include "garage/MyStore.h"
#include "missions/IMissionGame.h"
#include "missions/IMissionScreensGame.h"
#include "missions/Mission.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "missions/MissionTimeText.h"
#include "missions/SelectedCarTraits.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"
#include "platform/RemoteConfigManager.h"
#include "ui/CarPictureImage.h"
#include "ui/GuiManager.h"
#include "ui/LanguageManager.h"
#include "ui/SoundManager.h"

namespace {

// Joined with the std::string that Number returns; the trailing space keeps the digits apart from
// the tag.
constexpr const char* kSprite = "<sprite=0> ";

std::string Localised(std::string_view key) {
    LanguageManager* languages = LanguageManager::Instance();
    return languages ? languages->GetValue(key) : std::string();
}

// The ads service's text wins over LanguageManager whenever a KvAds instance exists; with neither
// object the label becomes an empty string.
std::string ButtonText(const std::string& key) {
    if (KvAds* ads = KvAds::GetInstance()) return ads->GetLanguageValue(key);
    return Localised(key);
}

std::string Number(long long value) { return Configuration::NumberToString(value, 0); }

// The stored flag of a mode whose last mission was won: the mode's member name + "lastimision".
std::string LastMissionKey(eMission mode) {
    // Indexed by the numeric value of eMission, so the order here must follow the enum. A new mode
    // needs its name added at the matching place, otherwise it shares the "Freeride" flag through
    // the fallback below.
    static constexpr std::array<const char*, 12> kNames{"Freeride", "Park",     "Checkpoint", "Arrive",
                                                        "Truck",    "Drift",    "Bills",      "Velocity",
                                                        "Extreme",  "Race",     "Random",     "DragRace"};
    const auto index = static_cast<std::size_t>(mode);
    // Index 5 gives "Driftlastimision". The spelling is part of the stored key: correcting it
    // would make flags already saved on a device unreadable. A negative mode turns into a huge
    // index and also falls back to "Freeride".
    return std::string(index < kNames.size() ? kNames[index] : "Freeride") + "lastimision";
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

// The strings are the registered names of the fields and button handlers, separate from the C++
// identifiers. When a member is renamed, its string has to stay as it is for data that refers to
// it by name to keep working.
void GuiGameIsOver::Reflect(engine::TypeBuilder<GuiGameIsOver>& type) {
    type.Inherit<Gui>()
        .Field("_timeIdle", &GuiGameIsOver::_timeIdle)
        .Field("_disabledColor", &GuiGameIsOver::_disabledColor)
        .Field("_penaltyColor", &GuiGameIsOver::_penaltyColor)
        .Field("_bonusColor", &GuiGameIsOver::_bonusColor)
        .Field("_missionMedals", &GuiGameIsOver::_missionMedals)
        .Field("_raceMedals", &GuiGameIsOver::_raceMedals)
        .Field("_winTitle", &GuiGameIsOver::_winTitle)
        .Field("_loseTitle", &GuiGameIsOver::_loseTitle)
        .Field("_doubleCoinsEnabled", &GuiGameIsOver::_doubleCoinsEnabled)
        .Field("_doubleCoinsDisabled", &GuiGameIsOver::_doubleCoinsDisabled)
        .Field("_btnContinue", &GuiGameIsOver::_btnContinue)
        .Field("_btnRestartLeft", &GuiGameIsOver::_btnRestartLeft)
        .Field("_btnRestartRight", &GuiGameIsOver::_btnRestartRight)
        .Field("_btnPlayAnother", &GuiGameIsOver::_btnPlayAnother)
        .Field("_continueOutFreeride", &GuiGameIsOver::_continueOutFreeride)
        .Field("_loseText", &GuiGameIsOver::_loseText)
        .Field("_positionText", &GuiGameIsOver::_positionText)
        .Field("_positionSup", &GuiGameIsOver::_positionSup)
        .Field("_coinsRewardTitle", &GuiGameIsOver::_coinsRewardTitle)
        .Field("_textCoinsDouble", &GuiGameIsOver::_textCoinsDouble)
        .Field("_carText", &GuiGameIsOver::_carText)
        .Field("_maxSpeed", &GuiGameIsOver::_maxSpeed)
        .Field("_bestTime", &GuiGameIsOver::_bestTime)
        .Field("_timeElapsed", &GuiGameIsOver::_timeElapsed)
        .Field("_crashPenalty", &GuiGameIsOver::_crashPenalty)
        .Field("_bonusScore", &GuiGameIsOver::_bonusScore)
        .Field("_totalScore", &GuiGameIsOver::_totalScore)
        .Field("_txtContinueButton", &GuiGameIsOver::_txtContinueButton)
        .Field("_txtContinueOutFreeride", &GuiGameIsOver::_txtContinueOutFreeride)
        .Field("_iconWin", &GuiGameIsOver::_iconWin)
        .Field("_carRender", &GuiGameIsOver::_carRender)
        .Field("_audioCount", &GuiGameIsOver::_audioCount)
        .Field("_canvasScaler", &GuiGameIsOver::_canvasScaler)
        .Method("GoNextMission", &GuiGameIsOver::GoNextMission)
        .Method("GoNextMissionFromFreeride", &GuiGameIsOver::GoNextMissionFromFreeride)
        .Method("Restart", &GuiGameIsOver::Restart)
        .Method("BackToMenu", &GuiGameIsOver::BackToMenu)
        .Method("DoubleCoinsPressed", &GuiGameIsOver::DoubleCoinsPressed);
}
CITYDRIVE_REGISTER_COMPONENT(GuiGameIsOver)

void GuiGameIsOver::Awake() {
    if (KvAds* ads = KvAds::GetInstance()) {
        ads->AddListener(this);
        // Remembers that this instance registered itself, so OnDestroy does not try to remove a
        // listener that was never added.
        _listening = true;
    }
    engine::Time::SetTimeScale(0.0001f);
    // The remote limit is trusted only as far as the run controller doubles: a larger value would
    // pay for videos that double nothing.
    cantRewardGameOver = static_cast<int>(
        std::clamp<std::int64_t>(RemoteConfigManager::GetValueLong("CantRewardGameOver"), 0, kMaxDoubleCoinsVideos));
    Configuration& config = Configuration::Instance();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SetSounds(false, config.getSound(), config.getMusic());
}

// The order matters: scores come first because the layouts print them, then the mission data that
// _won rests on, then setNextMission, which reads _won and _mode, and last the layout, which reads
// nextMissionState.
void GuiGameIsOver::Start() {
    Gui::Start();
    IMissionScreensGame* game = IMissionScreensGame::Instance();
    if (game) {
        // Stunt points are merged into one bonus figure here. Without a game object all four
        // amounts keep their initial 0 and the screen still opens.
        _bonusScoreAmount = game->getHangTimeScore() + game->getOvertakesScore() + game->getDriftScore();
        _penaltyScoreAmount = game->getPenalizationScore();
        _missionScoreAmount = game->getMissionScore();
        _totalScoreAmount = game->getTotalScore();
    }
    if (_canvasScaler) {
        const engine::Input& input = engine::InputModule::Active();
        const float aspect = input.ScreenHeight() > 0
                                 ? static_cast<float>(input.ScreenWidth()) / static_cast<float>(input.ScreenHeight())
                                 : 0.0f;
        // The threshold sits just above 4:3, so 1024 by 768 (1.3333) takes this branch while 1920
        // by 1080 (1.78) keeps the scaler's own setting. An unknown screen height counts as aspect
        // 0 and is therefore treated as a narrow screen too.
        if (aspect <= 1.334f) _canvasScaler->matchWidthOrHeight = 0.0f;
    }

    MissionScriptable* missions = MissionScreens::MissionManager();
    if (missions) {
        mission = missions->MissionInstance();
        _mode = missions->MissionInfo.MissionType;
        _number = missions->MissionInfo.Number;
        _isRandom = missions->getIsRandomMission();
        _fromFreeride = missions->AccesFromFreeride;
    }
    // A missing mission counts as a loss, so the win layout started from here has a mission to
    // read its prize and times from.
    _won = mission && !mission->Lost();
    // The car the run was driven with, in its picture.
    CarPictureImage::Show(_carRender.Get(), Configuration::Instance().Car.getCar());

    if (!_won) {
        // _offerLive keeps its initial false on a loss, which makes DoubleCoinsPressed a no-op
        // even if the button is reached some other way.
        Show(_doubleCoinsEnabled, false);
        Show(_doubleCoinsDisabled, true);
        setNextMission();
        FailedLayout();
    } else {
        // The offer is decided once, when the screen opens. A video that becomes available later
        // does not switch it on; afterwards onAdRewardedClosed can only switch it off.
        _offerLive = game && game->DoubleCoinsMultiplier() < cantRewardGameOver && KvAds::GetInstance() &&
                     KvAds::GetInstance()->IsRewardedAdAvailableToShow();
        Show(_doubleCoinsEnabled, _offerLive);
        Show(_doubleCoinsDisabled, !_offerLive);
        setNextMission();
        CompletedLayout();
    }
}

void GuiGameIsOver::OnDestroy() {
    // Undoes the near-stop set in Awake. Without it whatever runs after this screen would stay at
    // the 0.0001 scale.
    engine::Time::SetTimeScale(1.0f);
    if (_listening)
        if (KvAds* ads = KvAds::GetInstance()) ads->RemoveListener(this);
}

void GuiGameIsOver::pressButton(engine::GameObject* button) {
    if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) b->Press();
}

void GuiGameIsOver::ShowTutorial(int state) {
    // A registered showTutorial service takes over completely and receives the step; the fallback
    // opens the tutorial window without passing the step on.
    if (MissionScreens::Services().showTutorial) {
        MissionScreens::Services().showTutorial(state, gameObject());
        return;
    }
    if (GuiManager* manager = GuiManager::Instance()) manager->AddGui("GuiTutorial");
}

// The text's parent is the row that holds it, so switching the parent hides or shows the whole
// row. A text without a parent is left untouched.
void GuiGameIsOver::ShowRow(const engine::Ref<engine::Text>& text, bool shown) {
    if (!text) return;
    if (engine::Transform* parent = text->transform()->parent()) parent->gameObject()->SetActive(shown);
}

void GuiGameIsOver::GreyRow(const engine::Ref<engine::Text>& text) {
    if (!text) return;
    engine::Transform* row = text->transform()->parent();
    engine::GameObject* root = row ? row->gameObject() : text->gameObject();
    // Colours each text under the row, not just the value, and the true argument includes inactive
    // ones. If the text has no parent, the search starts at the text's own object.
    for (engine::Text* t : root->GetComponentsInChildren<engine::Text>(true)) t->color = _disabledColor;
}

std::string GuiGameIsOver::TopSpeedText() const {
    IMissionScreensGame* game = IMissionScreensGame::Instance();
    // A missing game or a non-finite speed reads as "0 KM/H"; otherwise the value is rounded to a
    // whole number, so 123.6 becomes "124 KM/H".
    const float speed = game ? game->MaxSpeedMission() : 0.0f;
    // The run's top speed is the car's km/h reading, so it is labelled in km/h.
    return fmt::format("{:.0f} KM/H", std::isfinite(speed) ? speed : 0.0f);
}

void GuiGameIsOver::CompletedLayout() {
    if (Configuration::Instance().GetTutorialState() == eTutorialState::goselectmission)
        ShowTutorial(static_cast<int>(eTutorialState::missioncomplete));
    Show(_winTitle, true);
    const bool race = _mode == eMission::Race;
    const ePrize prize = mission ? mission->Prize() : ePrize::unranked;
    const std::size_t medal = prize == ePrize::gold ? 0 : prize == ePrize::silver ? 1 : 2;
    const auto& medals = race ? _raceMedals : _missionMedals;
    // A medal list shorter than three entries, or an empty one, leaves the icon's current sprite
    // in place instead of reading past the end.
    if (_iconWin && medal < medals.size()) _iconWin->sprite = medals[medal];

    if (race) {
        // Turns the prize's numeric value into a place counted from the top: value 3 gives place 1
        // and value 1 gives place 3. Reordering ePrize would change the places shown.
        const int position = 4 - static_cast<int>(prize);
        ShowRow(_positionText, true);
        SetText(_positionText, std::to_string(position));
        SetText(_positionSup, Configuration::GetLanguageValue("lbl_pos_ord") + std::to_string(position));
        ShowRow(_maxSpeed, true);
        SetText(_maxSpeed, TopSpeedText());
    } else {
        ShowRow(_timeElapsed, true);
        // Shows the difference between the two timers: a MaxTimer of 120 with a Timer of 45 is
        // shown as 75 seconds of play.
        SetText(_timeElapsed, MissionTimeText::Format(mission ? mission->MaxTimer() - mission->Timer() : 0.0f));
        ShowRow(_bestTime, true);
        const MissionState* best = MissionsData::GetStateMission(_mode, _number);
        SetText(_bestTime, MissionTimeText::Format(best ? best->BestTime : 0.0f));
    }

    // The total starts at the mission score alone; the penalty and bonus are worked in later by
    // Update and CountUpStep. Writing the full sum here would make the count-up jump backwards.
    SetText(_totalScore, kSprite + Number(_missionScoreAmount));
    SetText(_crashPenalty, kSprite + Number(_penaltyScoreAmount));
    if (_crashPenalty) _crashPenalty->color = _penaltyColor;
    SetText(_bonusScore, kSprite + std::string(_bonusScoreAmount != 0 ? "+" : "") + Number(_bonusScoreAmount));
    if (_bonusScore) _bonusScore->color = _bonusColor;

    const SelectedCarTraits car = SelectedCarTraits::Selected();
    std::string name = car.name;
    // The parameter is unsigned char because std::toupper is undefined for negative values, which
    // plain char can give for non-ASCII bytes in a car name.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    SetText(_carText, name);

    Show(_btnRestartLeft, true);
    Show(_btnContinue, true);
    // After a mission entered from free ride, the Continue button is relabelled to return there,
    // matching the _fromFreeride branch of GoNextMission, and the extra button carries the "next
    // level" label instead.
    if (_fromFreeride) {
        ExchangePosition(_btnContinue.Get(), _continueOutFreeride.Get(), false);
        Show(_continueOutFreeride, true);
        SetText(_txtContinueButton, ButtonText("btn_go_to_freeride"));
        SetText(_txtContinueOutFreeride, ButtonText("lbl_next_level"));
    } else {
        SetText(_txtContinueButton, ButtonText("lbl_next_level"));
    }
    RefreshCoinTexts();
}

void GuiGameIsOver::FailedLayout() {
    const IMissionGame* runner = IMissionGame::Instance();
    const auto damage = runner ? const_cast<IMissionGame*>(runner)->CarCollidedFactor() : std::nullopt;
    const char* cause = "lbl_timeisup";
    bool speedRow = false;
    // A fully damaged car outranks the mode's own cause: a race lost with a factor of exactly 1
    // reads as destroyed and shows the time row, not the speed row. A factor of 0.99, or none at
    // all, falls through to the mode.
    if (damage && *damage == 1.0f) {
        cause = "lbl_car_destroyed";
    } else if (_mode == eMission::Race) {
        cause = "lbl_race_lost";
        speedRow = true;
    } else if (_mode == eMission::DragRace) {
        cause = "lbl_drag_lost";
        speedRow = true;
    }
    if (speedRow) {
        ShowRow(_maxSpeed, true);
        SetText(_maxSpeed, TopSpeedText());
    } else {
        ShowRow(_timeElapsed, true);
        GreyRow(_timeElapsed);
    }
    SetText(_loseText, Localised(cause));

    for (const auto* row : {&_crashPenalty, &_bonusScore, &_totalScore}) {
        ShowRow(*row, true);
        GreyRow(*row);
    }
    // The greyed rows carry a dash because a lost run has no result to print. _timeElapsed is
    // included even in the speed-row modes, where this layout does not show its row.
    for (const auto* text : {&_timeElapsed, &_crashPenalty, &_bonusScore, &_totalScore}) SetText(*text, "-");

    Show(_loseTitle, true);
    const SelectedCarTraits car = SelectedCarTraits::Selected();
    std::string name = car.name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    SetText(_carText, name);
    Show(_btnRestartRight, true);

    if (_fromFreeride) {
        // The next mission's state decides which ways on appear: completed offers it beside the
        // restart, available adds the return to free ride as well, and bloqued leaves just the
        // return and the restart.
        switch (nextMissionState.State) {
            case eMissionState::completed:
                Show(_continueOutFreeride, true);
                ExchangePosition(_btnRestartRight.Get(), _continueOutFreeride.Get(), false);
                SetText(_txtContinueOutFreeride, ButtonText("lbl_next_level"));
                break;
            case eMissionState::available:
                Show(_btnContinue, true);
                Show(_btnRestartLeft, true);
                ExchangePosition(_btnContinue.Get(), _continueOutFreeride.Get(), false);
                Show(_continueOutFreeride, true);
                SetText(_txtContinueButton, ButtonText("btn_go_to_freeride"));
                SetText(_txtContinueOutFreeride, ButtonText("lbl_next_level"));
                break;
            case eMissionState::bloqued:
                Show(_btnContinue, true);
                // Two swaps in a chain, so their order counts. With Continue at C, the right
                // restart at R and the extra button at F, the forced swap puts the restart at F;
                // if the remote setting allows the second, Continue ends at F and the restart at
                // C.
                ExchangePosition(_btnRestartRight.Get(), _continueOutFreeride.Get(), true);
                ExchangePosition(_btnContinue.Get(), _btnRestartRight.Get(), false);
                SetText(_txtContinueButton, ButtonText("btn_go_to_freeride"));
                break;
        }
    } else {
        const MissionState* state = MissionsData::GetStateMission(_mode, _number);
        // The state read here is that of the mission just lost. The next one is offered only if
        // this mission was already completed, so losing does not unlock anything.
        if (state && state->State == eMissionState::completed) {
            Show(_btnContinue, true);
            ExchangePosition(_btnContinue.Get(), _continueOutFreeride.Get(), true);
            SetText(_txtContinueButton, ButtonText("lbl_next_level"));
        }
    }

    const bool skipHint = (_fromFreeride && nextMissionState.State == eMissionState::available) ||
                          _mode == eMission::Race || _mode == eMission::DragRace;
    if (!skipHint) {
        Configuration& config = Configuration::Instance();
        const bool finished = config.GetTutorialState() == eTutorialState::tutorialFinished;
        // While the tutorial is unfinished the hint opens on each loss that skipHint lets through.
        // Once it is finished, the hint opens only if the shown flag has not been set yet.
        if (!finished || !config.GetTutorialRestartMissionShowed()) {
            config.SetTutorialRestartMissionShowed();
            ShowTutorial(static_cast<int>(eTutorialState::missionfailed));
        }
    }
    RefreshCoinTexts();
}

// Calling this twice with the same pair and the same conditions puts both buttons back, so each
// layout path must swap a pair just once. A missing button makes the call do nothing.
void GuiGameIsOver::ExchangePosition(engine::GameObject* first, engine::GameObject* second, bool forceChange) {
    if (first == nullptr || second == nullptr) return;
    if (!forceChange && RemoteConfigManager::GetValueLong("GameOverFreePosition") != 1) return;
    auto* a = first->GetComponent<engine::RectTransform>();
    auto* b = second->GetComponent<engine::RectTransform>();
    if (a && b) {
        // Anchored positions are exchanged when both objects have a RectTransform; if either lacks
        // one, the local positions below are used for both, so the two kinds of coordinates are
        // not mixed.
        std::swap(a->anchoredPosition, b->anchoredPosition);
        return;
    }
    const engine::Vector3 p = first->transform()->localPosition();
    first->transform()->SetLocalPosition(second->transform()->localPosition());
    second->transform()->SetLocalPosition(p);
}

void GuiGameIsOver::setNextMission() {
    MissionScriptable* missions = MissionScreens::MissionManager();
    // A random run picks a fresh mode, while every other run stays in its mode and moves one
    // number on. Without a mission manager even a random run takes the second path.
    if (_isRandom && missions) {
        _nextMissionType = missions->GenerateRandomMissionType();
        _nextMissionNumber = MissionsData::GetMissionAvailable(_nextMissionType);
        const MissionState* first = MissionsData::GetStateMission(_nextMissionType, 0);
        const int count = missions->GetMaxMissionNumber(_nextMissionType);
        // Number 0 is ambiguous: it may be the mission to play next or mean that none is left to
        // open. A completed first mission settles it as the latter, and a number is drawn instead;
        // count must be positive for there to be anything to draw from.
        if (_nextMissionNumber == 0 && first && first->State == eMissionState::completed && count > 0)
            _nextMissionNumber = engine::Random::Global().Range(0, count);
    } else {
        _nextMissionType = _mode;
        _nextMissionNumber = _number + 1;
        const int count = missions ? missions->GetMaxMissionNumber(_mode) : 0;
        // With 10 missions, finishing number 9 gives 10, which wraps to 0 and marks the run as the
        // mode's last. A missing manager gives a count of 0 and ends up here as well.
        if (_nextMissionNumber >= count) {
            _nextMissionNumber = 0;
            const std::string key = LastMissionKey(_mode);
            // Written just once per mode, and only after a win, which is why _won must be set
            // before this method is called.
            if (engine::PlayerPrefs::GetInt(key, 0) == 0 && _won) engine::PlayerPrefs::SetInt(key, 1);
            _lastMission = true;
            if (!Shown(_btnRestartRight)) Show(_btnPlayAnother, true);
        }
    }
    // The next mission's state (the mode's next number when the run was not random).
    const MissionState* next = MissionsData::GetStateMission(_mode, _number + 1);
    // A number with no stored state, such as one past the end of the mode, is treated as bloqued,
    // which steers FailedLayout to the case without a "next level" button.
    nextMissionState = next ? *next : MissionState{_number + 1, eMissionState::bloqued, ePrize::unranked, 0.0f};
}

void GuiGameIsOver::RefreshCoinTexts() {
    SetText(_coinsRewardTitle, Number(_totalScoreAmount));
    // The offer quotes the current total because one more doubling adds exactly that much: at 500
    // coins it promises +500, and after a paid video at 1000 it promises +1000.
    SetText(_textCoinsDouble, "<sprite=0>  +" + Number(_totalScoreAmount));
}

void GuiGameIsOver::PlayCount(bool play) {
    if (!_audioCount) return;
    // A sound that is already playing is not restarted, so it runs on unbroken from the penalty
    // phase into the bonus phase.
    if (play && !_audioCount->isPlaying()) _audioCount->Play();
    if (!play) _audioCount->Stop();
}

void GuiGameIsOver::Update() {
    Gui::Update();
    if (!_won || _animState == StateAnim::Finished) return;
    // Unscaled time is needed because the game clock is almost stopped while this screen is open;
    // scaled time would stretch the count-up out thousands of times.
    _time += engine::Time::unscaledDeltaTime();
    if (_time >= _timeIdle) {
        // The timer restarts at zero for each phase. With the default 0.5 seconds the steps fall
        // at about 0.5, 1.0 and 1.5 seconds, and the last one finishes the count-up.
        _time = 0.0f;
        CountUpStep();
        return;
    }
    const float t = _timeIdle > 0.0f ? std::clamp(_time / _timeIdle, 0.0f, 1.0f) : 1.0f;
    long long from = 0, to = 0;
    // With a mission score of 1000, a penalty of -200 and a bonus of 300, this phase runs from
    // 1000 down to 800 and the next from 800 up to 1100. Halfway through the first the total reads
    // 900.
    if (_animState == StateAnim::Crashes) {
        from = _missionScoreAmount;
        to = _missionScoreAmount + _penaltyScoreAmount;
    } else if (_animState == StateAnim::Bonus) {
        from = _missionScoreAmount + _penaltyScoreAmount;
        to = from + _bonusScoreAmount;
    } else {
        return;
    }
    // Blending in float can lose single units on very large scores. That stays confined to the
    // frames in between, since CountUpStep writes the exact integer sum when each phase ends.
    const auto blended = static_cast<long long>(static_cast<float>(from) + static_cast<float>(to - from) * t);
    SetText(_totalScore, kSprite + Number(blended));
}

void GuiGameIsOver::CountUpStep() {
    switch (_animState) {
        case StateAnim::Idle:
            // The counting sound starts only when there is a penalty to count down; with none, the
            // phase still takes its time but stays silent.
            if (_penaltyScoreAmount < 0) PlayCount(true);
            ShowRow(_crashPenalty, true);
            SetText(_crashPenalty, kSprite + std::to_string(_penaltyScoreAmount));
            _animState = StateAnim::Crashes;
            break;
        case StateAnim::Crashes:
            // This either carries the sound on into the bonus phase or, with no bonus to add,
            // stops the one left over from the penalty.
            PlayCount(_bonusScoreAmount != 0);
            ShowRow(_bonusScore, true);
            SetText(_bonusScore, kSprite + std::string(_bonusScoreAmount > 0 ? "+" : "") + std::to_string(_bonusScoreAmount));
            SetText(_totalScore, kSprite + Number(static_cast<long long>(_missionScoreAmount) + _penaltyScoreAmount));
            _animState = StateAnim::Bonus;
            break;
        case StateAnim::Bonus:
            PlayCount(false);
            // One amount is widened before the addition so the sum is formed in 64 bits. This is
            // the score sum; the coins earned come from _totalScoreAmount and are shown
            // separately.
            SetText(_totalScore, kSprite + Number(static_cast<long long>(_missionScoreAmount) + _penaltyScoreAmount +
                                                  _bonusScoreAmount));
            _animState = StateAnim::Finished;
            break;
        case StateAnim::Finished: break;
    }
}

void GuiGameIsOver::DoubleCoinsPressed() {
    // A disabled offer cannot be pressed into a grant, and one video at a time.
    if (!_offerLive || _doubleCoinsRequested) return;
    KvAds* ads = KvAds::GetInstance();
    if (ads == nullptr) return;
    // Set after the null check, so a missing ads service does not lock the button, and before the
    // call, so a result delivered from inside ShowRewardedAd is still recognised as ours.
    _doubleCoinsRequested = true;
    ads->ShowRewardedAd("DoubleCoinsPressed");
}

void GuiGameIsOver::onAdRewardedClosed(bool completedVideo) {
    if (!_doubleCoinsRequested) return;  // another requester's video: not ours to pay
    // Cleared before the outcome is looked at, so a video closed early can be requested again
    // while the offer is live.
    _doubleCoinsRequested = false;
    IMissionScreensGame* game = IMissionScreensGame::Instance();
    if (completedVideo && game && _offerLive) {
        // The multiplier has to rise before the total is read again, since the grant is the
        // difference between new and old: 500 becoming 1000 pays 500, and a second video reaching
        // 2000 pays 1000.
        game->SetDoubleCoinsMultiplier(game->DoubleCoinsMultiplier() + 1);
        const int total = game->getTotalScore();
        const int granted = total - _totalScoreAmount;
        if (granted > 0)
            if (MyStore* store = MyStore::Instance()) store->GiveCoins(static_cast<float>(granted), eCurrency::coin1);
        // Becomes the base for the next grant; left at the old value, a second video would pay the
        // first one's coins again.
        _totalScoreAmount = total;
        // With a limit of 2, a multiplier going from 0 to 1 keeps the offer open and the step to 2
        // closes it.
        if (game->DoubleCoinsMultiplier() >= cantRewardGameOver) {
            _offerLive = false;
            Show(_doubleCoinsEnabled, false);
            Show(_doubleCoinsDisabled, true);
        }
        // The celebration lives above this folder: it is reached by name, in the frame it opens.
        if (GuiManager* manager = GuiManager::Instance())
            if (engine::GameObject* celebration = manager->AddGui("GuiStoreCelebrations"))
                celebration->SendMessage("ShowSilver", std::any(granted));
    } else if (!completedVideo) {
        if (GuiManager* manager = GuiManager::Instance()) manager->AddGui("GuiFinishVideo");
        AnalyticsUtils::SendAdRewardIncomplete();
    }
    RefreshCoinTexts();
}

void GuiGameIsOver::SelectNextMission() {
    if (MissionScriptable* missions = MissionScreens::MissionManager())
        missions->MissionInfo = {_nextMissionType, _nextMissionNumber};
}

void GuiGameIsOver::Restart() {
    // std::exchange returns the old value while setting the latch, so a double tap cannot start
    // two ways out. Nothing here resets it: after one choice the screen accepts no other.
    if (std::exchange(_wayChosen, true)) return;
    if (IMissionScreensGame* game = IMissionScreensGame::Instance()) game->Restart();
}

void GuiGameIsOver::BackToMenu() {
    if (std::exchange(_wayChosen, true)) return;
    if (IMissionScreensGame* game = IMissionScreensGame::Instance()) game->GoMenu();
    if (AnalyticsUtils::currentTutorialStep() == 6) AnalyticsUtils::SendTutotialStep(6);
}

void GuiGameIsOver::GoNextMission() {
    if (std::exchange(_wayChosen, true)) return;
    IMissionScreensGame* game = IMissionScreensGame::Instance();
    MissionScriptable* missions = MissionScreens::MissionManager();
    if (_fromFreeride) {
        // Free ride has to be selected, and the access service told, before BackToFreeMode runs,
        // because the finished mission is still the selected one up to this point.
        if (missions) missions->MissionInfo = {eMission::Freeride, 0};
        if (MissionScreens::Services().backToFreeRideAccess) MissionScreens::Services().backToFreeRideAccess();
        if (game) game->BackToFreeMode();
        return;
    }
    // After the last mission of a mode the next number has wrapped to 0, so this goes to the menu
    // instead of replaying the first mission. Random runs go on to their drawn mission.
    if (_lastMission && !_isRandom) {
        if (game) game->GoMenu();
        return;
    }
    // The selection must be in place before ContinueMission, which is called without any mission
    // argument.
    SelectNextMission();
    // The turn arrows of this run go before the next one is set up.
    if (auto* gps = engine::GameObject::FindObjectOfType<GPSWaypointsController>()) gps->deactiveGps();
    if (game) game->ContinueMission();
}

void GuiGameIsOver::GoNextMissionFromFreeride() {
    if (std::exchange(_wayChosen, true)) return;
    // Unlike GoNextMission, this ignores _fromFreeride and goes straight on to a mission. After a
    // mode's last mission the selection is left as it stands.
    if (!(_lastMission && !_isRandom)) SelectNextMission();
    if (IMissionScreensGame* game = IMissionScreensGame::Instance()) game->ContinueMission();
}
