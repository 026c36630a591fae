/*
 * Connects the free-ride access points to a popup and carries an offer through to a started event.
 * Start installs callbacks on the points; entering one calls SetMission, which stores the offer if
 * a rewarded video is available. PlayVideo freezes time and marks the video as pending, and
 * onAdRewardedClosed either starts the stored event or renews the offer. OnDestroy undoes what
 * Start and a pending video left behind.
 */
#include "missions/GuiAccessMissionFreeride.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFieldCodecs.h"
#include "engine/ui/UiImage.h"
#include "missions/AccessMissionEvent.h"
#include "missions/IMissionScreensGame.h"
#include "missions/MissionScriptable.h"
#include "missions/MissionsFreeRideManager.h"
#include "platform/AnalyticsManager.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"

void GuiAccessMissionFreeride::Reflect(engine::TypeBuilder<GuiAccessMissionFreeride>& type) {
    type.Field("_missionTitle", &GuiAccessMissionFreeride::_missionTitle)
        .Field("_missionDescription", &GuiAccessMissionFreeride::_missionDescription)
        .Field("_playVideoText", &GuiAccessMissionFreeride::_playVideoText)
        .Field("_buttonPlayVideo", &GuiAccessMissionFreeride::_buttonPlayVideo)
        .Field("_rootAccessMission", &GuiAccessMissionFreeride::_rootAccessMission)
        .Field("_imageIcon", &GuiAccessMissionFreeride::_imageIcon)
        .Field("_iconBIlls", &GuiAccessMissionFreeride::_iconBIlls)
        .Field("_iconDrift", &GuiAccessMissionFreeride::_iconDrift)
        .Field("_iconVelocity", &GuiAccessMissionFreeride::_iconVelocity)
        .Method("PlayVideo", &GuiAccessMissionFreeride::PlayVideo)
        .Method("ExitMission", &GuiAccessMissionFreeride::ExitMission);
}

// The listener lasts from Awake to OnDestroy, so a run being set up hides the popup even before
// Start has bound the points.
void GuiAccessMissionFreeride::Awake() {
    GameMessenger::AddListener(GameMessageType::GameInitialized, this, &GuiAccessMissionFreeride::ExitMission);
}

void GuiAccessMissionFreeride::Start() {
    BindAccessPoints(true);
    if (KvAds* ads = KvAds::GetInstance()) {
        ads->AddListener(this);
        // Remembered so that OnDestroy removes the listener only if it was really added; the ads
        // object may be absent at Start.
        _listening = true;
    }
    // Pausing is barred for as long as this component lives, not just while the popup is visible;
    // OnDestroy allows it again.
    if (IMissionScreensGame* run = IMissionScreensGame::Instance()) run->SetCanGoPause(false);
}

void GuiAccessMissionFreeride::OnDestroy() {
    // The access points outlive this popup (they stay for the process): they must not call it.
    BindAccessPoints(false);
    if (_listening)
        if (KvAds* ads = KvAds::GetInstance()) ads->RemoveListener(this);
    if (IMissionScreensGame* run = IMissionScreensGame::Instance()) run->SetCanGoPause(true);
    // If the popup goes away while its video is pending, the closing callback can no longer
    // restore time, and the game would stay frozen at scale 0.
    if (_playVideo) engine::Time::SetTimeScale(1.0f);
    GameMessenger::RemoveListener(GameMessageType::GameInitialized, this, &GuiAccessMissionFreeride::ExitMission);
}

// A point holds one handler for entering and one for leaving, so binding replaces what was there
// and unbinding empties both. The handlers capture a Ref instead of a raw pointer and test it
// before calling the popup.
void GuiAccessMissionFreeride::BindAccessPoints(bool bind) {
    MissionsFreeRideManager* manager = MissionsFreeRideManager::Instance();
    if (!manager) return;
    engine::Ref<GuiAccessMissionFreeride> self(this);
    for (engine::GameObject* point : manager->AccessEvents()) {
        auto* access = point->GetComponent<AccessMissionEvent>();
        if (!access) continue;
        if (!bind) {
            access->OnEnterFreeRide = nullptr;
            access->OnExitFreeRide = nullptr;
            continue;
        }
        access->OnEnterFreeRide = [self](int number, eMission mode) {
            if (GuiAccessMissionFreeride* popup = self.Get()) popup->SetMission(number, mode);
        };
        access->OnExitFreeRide = [self] {
            if (GuiAccessMissionFreeride* popup = self.Get()) popup->ExitMission();
        };
    }
}

bool GuiAccessMissionFreeride::Shown() const { return _rootAccessMission && _rootAccessMission->activeSelf(); }

void GuiAccessMissionFreeride::ExitMission() {
    if (_rootAccessMission) _rootAccessMission->SetActive(false);
}

void GuiAccessMissionFreeride::SetMission(int pNumber, eMission pType) {
    if (_rootAccessMission) _rootAccessMission->SetActive(true);
    KvAds* ads = KvAds::GetInstance();
    // Number and type are stored only when a video can be shown. Otherwise the previous offer
    // stays in the fields, and hiding the button keeps it from being started by mistake.
    if (ads && ads->IsRewardedAdAvailableToShow()) {
        _missionNumber = pNumber;
        _missionType = pType;
        if (_buttonPlayVideo) _buttonPlayVideo->SetActive(true);
        const char* title = nullptr;
        const char* description = nullptr;
        std::shared_ptr<engine::Sprite> picture;
        switch (pType) {
            case eMission::Velocity: title = "lbl_title_velocity"; description = "txt_velocity_tutorial"; picture = _iconVelocity; break;
            case eMission::Bills: title = "lbl_title_bills"; description = "txt_bills_tutorial"; picture = _iconBIlls; break;
            case eMission::Drift: title = "lbl_title_drift"; description = "txt_drift_tutorial"; picture = _iconDrift; break;
            // Other modes keep the texts and picture already shown, since a null title skips the
            // assignments below.
            default: break;
        }
        if (title) {
            if (_missionTitle) _missionTitle->text = Configuration::GetLanguageValue(title);
            if (_missionDescription) _missionDescription->text = Configuration::GetLanguageValue(description);
            if (_imageIcon) _imageIcon->sprite = picture;
        }
    } else {
        if (_missionTitle) _missionTitle->text.clear();
        if (_buttonPlayVideo) _buttonPlayVideo->SetActive(false);
        if (_missionDescription) _missionDescription->text = Configuration::GetLanguageValue("txt_no_video_tutorial");
    }
    if (_playVideoText) _playVideoText->text = Configuration::GetLanguageValue("text_Descrip_Packrewarded");
}

void GuiAccessMissionFreeride::PlayVideo() {
    KvAds* ads = KvAds::GetInstance();
    // A second press while a video is pending is ignored, so one request yields at most one start.
    if (!ads || _playVideo) return;
    // Set before the ad is requested, so that a close reported during the call itself still counts
    // as this popup's video.
    _playVideo = true;
    engine::Time::SetTimeScale(0.0f);
    ads->ShowRewardedAd("GuiAccessMissionFreeride");
}

void GuiAccessMissionFreeride::onAdRewardedClosed(bool completedVideo) {
    // Every listener hears every video: only the one this popup asked for counts.
    if (!_playVideo) return;
    // Time runs again and the pending mark is cleared before either outcome, so a started event
    // does not begin frozen and a renewed offer can be played again.
    engine::Time::SetTimeScale(1.0f);
    _playVideo = false;
    if (completedVideo) {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance())
            analytics->LogEvent("ad_reward_freeride_mission", "mission", std::string(MissionScriptable::ModeName(_missionType)));
        AnalyticsUtils::SendFreeRideRewarded();
        AnalyticsUtils::SendAdReward();
        startMission();
    } else {
        // Going through SetMission checks availability anew: if no further video is ready, the
        // button disappears and the no-video text is shown.
        SetMission(_missionNumber, _missionType);
        AnalyticsUtils::SendAdRewardIncomplete();
    }
}

// The counter and the analytics event follow even when no game instance is there to start the
// mission. The mode name is sent in lower case here, while the reward event sends it as ModeName
// returns it.
void GuiAccessMissionFreeride::startMission() {
    if (IMissionScreensGame* run = IMissionScreensGame::Instance()) run->initMissionFromFreeride(_missionType, _missionNumber);
    Configuration::Instance().MissionFreerideCount += 1;
    std::string mode(MissionScriptable::ModeName(_missionType));
    // Taking the character as unsigned char matters because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(mode.begin(), mode.end(), mode.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEvent("freeride_mode", "modes_played", mode);
}
