#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "missions/IRevive.h"
#include "platform/IKVListener.h"

namespace engine {
class GameObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class LanguageText;
class Mission;

/// The mission panel of every mission but free ride (the screen "GuiMission"): the won or lost
/// labels of the run, the race position, and the revive offer with its count-down, its advert and
/// the continue button.
///
/// It registers with the ads facade and the revive offer when it starts (the run controller has
/// already set the offer up for the run then) and binds the mission and the car's damage record
/// when the car is loaded. Only answers to its own advert request act; a stray or repeated answer
/// is ignored.
class GuiMissionHud : public engine::Component, public IRevive, public IKVListener {
public:
    static void Reflect(engine::TypeBuilder<GuiMissionHud>& type);

    // IRevive.
    void OnCheckRevive(bool revive, float secondsToSkip, float secondsLeft) override;
    void OnRevive() override {}
    void OnSkipRevive() override;
    void OnMissionFinished() override;

    // IKVListener: only the rewarded interstitial of the offer acts.
    void onAdLoadClosed(bool) override {}
    void onAdWinClosed(bool) override {}
    void onAdLoseClosed(bool) override {}
    void onAdExitClosed(bool) override {}
    void onAdRewardedClosed(bool) override {}
    void onAdsServerRequestCompleted() override {}
    void onAdRewardInterstitialClosed(bool completedVideo) override;

    /// Bound to the revived popup: the run goes on.
    void ContinueButton();
    /// Bound to the offer: declines it.
    void GameOverButton();
    /// Bound to the offer (and called when its count-down runs out): plays the advert.
    void ButtonRevive();
    /// The lost labels: the cause that ended the run.
    void ShowMissionLost();
    /// The won labels: the race position or the completed text.
    void ShowMissionWin();

    bool Initialized() const { return _initialized; }
    int PlayerPosition() const { return _playerPosition; }
    /// True while the offer's advert has been asked for and not yet answered.
    bool AdvertPending() const { return _advertPending; }

    // Template fields.
    engine::Ref<engine::GameObject> _containerWin;
    engine::Ref<engine::GameObject> _timeisup;
    engine::Ref<engine::GameObject> _destroyed;
    engine::Ref<engine::GameObject> _carRaceLose;
    engine::Ref<engine::GameObject> _carRacePosition;
    engine::Ref<engine::GameObject> _containerPosLastRace;
    engine::Ref<engine::GameObject> _disableLastRace;
    engine::Ref<engine::GameObject> _continuePopup;
    engine::Ref<engine::GameObject> _revivedPopUp;
    engine::Ref<engine::GameObject> _wreckedImage;
    engine::Ref<engine::GameObject> _timeUpImage;
    engine::Ref<engine::Text> _textDistance;
    engine::Ref<engine::Text> _textPos;
    engine::Ref<engine::Text> _sufixPos;
    engine::Ref<engine::Text> _textPosLastRace;
    engine::Ref<engine::Text> _textLastRaceSufix;
    engine::Ref<engine::Text> _completedText;
    engine::Ref<engine::Text> _reviveDescription;
    engine::Ref<engine::Text> _secondsLeft;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCarLoaded();
    /// Binds the running mission and the car's damage record when both exist.
    void Bind();
    void ClearPregameOver();
    void SetValues();
    engine::Routine SecondsLeftForRevive(float secondsToSkip);
    void Unsubscribe();

    engine::Ref<Mission> _mission;
    bool _initialized = false;
    int _playerPosition = 0;
    float _secondsRevive = 0.0f;
    bool _advertPending = false;
    bool _reviveGranted = false;
    bool _subscribed = false;
};
