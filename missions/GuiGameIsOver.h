#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/MissionProgress.h"
#include "core/MissionTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "platform/IKVListener.h"
#include "ui/Gui.h"

namespace engine {
template <class T> class TypeBuilder;
}
class Mission;

/// The result screen of a mission ("GuiGameOver"): the outcome (medal or race place for a win, the
/// cause for a loss), the times or the top speed, the car, a count-up of mission score, crash
/// penalty and stunt bonus into the total, the coins earned with the double-coins video offer, and
/// the ways on (next mission, restart, back to free ride, menu), each through the run controller's
/// end-of-run advert.
///
/// The game is almost stopped while it shows (time scale 0.0001); the count-up runs on real time.
class GuiGameIsOver : public Gui, public IKVListener {
public:
    enum class StateAnim { Idle, Crashes, Bonus, Finished };

    /// The most double-coins videos a run may take, whatever the remote value says: each doubles
    /// the total, and the run controller doubles at most twice.
    static constexpr int kMaxDoubleCoinsVideos = 2;

    static void Reflect(engine::TypeBuilder<GuiGameIsOver>& type);

    // The template's buttons.
    void GoNextMission();
    void GoNextMissionFromFreeride();
    void Restart();
    void BackToMenu();
    void DoubleCoinsPressed();

    /// Exchanges the places of two buttons when remote "GameOverFreePosition" is 1 or `forceChange`.
    void ExchangePosition(engine::GameObject* first, engine::GameObject* second, bool forceChange);

    // Advert results: only a rewarded video this screen asked for acts.
    void onAdLoadClosed(bool) override {}
    void onAdWinClosed(bool) override {}
    void onAdLoseClosed(bool) override {}
    void onAdExitClosed(bool) override {}
    void onAdRewardedClosed(bool completedVideo) override;
    void onAdsServerRequestCompleted() override {}
    void onAdRewardInterstitialClosed(bool) override {}

    StateAnim AnimState() const { return _animState; }
    int TotalScoreAmount() const { return _totalScoreAmount; }
    bool DoubleCoinsOfferLive() const { return _offerLive; }
    int CantRewardGameOver() const { return cantRewardGameOver; }
    eMission NextMissionType() const { return _nextMissionType; }
    int NextMissionNumber() const { return _nextMissionNumber; }
    bool LastMission() const { return _lastMission; }

    float _timeIdle = 0.5f;
    engine::Color _disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color _penaltyColor{0.9f, 0.2f, 0.2f, 1.0f};
    engine::Color _bonusColor{0.3f, 0.85f, 0.3f, 1.0f};
    /// 0 gold, 1 silver, 2 any other prize.
    std::vector<std::shared_ptr<engine::Sprite>> _missionMedals;
    std::vector<std::shared_ptr<engine::Sprite>> _raceMedals;
    engine::Ref<engine::GameObject> _winTitle, _loseTitle, _doubleCoinsEnabled, _doubleCoinsDisabled, _btnContinue,
        _btnRestartLeft, _btnRestartRight, _btnPlayAnother, _continueOutFreeride;
    engine::Ref<engine::Text> _loseText, _positionText, _positionSup, _coinsRewardTitle, _textCoinsDouble, _carText,
        _maxSpeed, _bestTime, _timeElapsed, _crashPenalty, _bonusScore, _totalScore, _txtContinueButton,
        _txtContinueOutFreeride;
    engine::Ref<engine::UiImage> _iconWin, _carRender;
    engine::Ref<engine::AudioSource> _audioCount;
    engine::Ref<engine::CanvasScaler> _canvasScaler;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void pressButton(engine::GameObject* button) override;
    void pressEscape() override {}  // a result must be answered by one of its ways on

private:
    void CompletedLayout();
    void FailedLayout();
    void setNextMission();
    void RefreshCoinTexts();
    void ShowRow(const engine::Ref<engine::Text>& text, bool shown);
    void GreyRow(const engine::Ref<engine::Text>& text);
    std::string TopSpeedText() const;
    void CountUpStep();
    void PlayCount(bool play);
    /// Opens the first-run tutorial's step over this screen.
    void ShowTutorial(int state);
    /// Sets the selected mission to the next one.
    void SelectNextMission();

    int _missionScoreAmount = 0;
    int _penaltyScoreAmount = 0;
    int _bonusScoreAmount = 0;
    int _totalScoreAmount = 0;
    int cantRewardGameOver = 1;
    eMission _mode = eMission::Freeride;
    int _number = 0;
    eMission _nextMissionType = eMission::Freeride;
    int _nextMissionNumber = 0;
    MissionState nextMissionState;
    bool _lastMission = false;
    bool _isRandom = false;
    bool _fromFreeride = false;
    bool _won = false;
    bool _offerLive = false;
    /// A double-coins video of ours is showing; any other requester's video pays nothing here.
    bool _doubleCoinsRequested = false;
    bool _listening = false;
    bool _wayChosen = false;
    StateAnim _animState = StateAnim::Idle;
    float _time = 0.0f;
    engine::Ref<Mission> mission;
};
