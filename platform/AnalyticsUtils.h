#pragma once
#include <functional>
#include <string>

#include "core/MissionTypes.h"

/// The game's own analytics reports: tutorial, mode and mission funnels, free-ride play, rewarded
/// videos, menu buttons, epic-container actions, coin purchases and first-session markers.
///
/// Everything is sent through AnalyticsManager (nothing without one). Once-only reports keep their
/// flag or counter in the stored settings, written right after the event is handed over, so they
/// hold across restarts. Main thread only.
class AnalyticsUtils {
public:
    /// What the reports read from parts of the game built elsewhere, installed by the program
    /// (app/GameLinks). Empty links answer as shown.
    struct Links {
        /// The mission being set up: its mode and 0-based number (Freeride, 0 when empty).
        std::function<eMission()> currentMissionType;
        std::function<int()> currentMissionNumber;
        /// The current mission was entered from free ride (false when empty).
        std::function<bool()> missionFromFreeride;
        /// Overrides the ads facade's string property (name, default); KvAds when empty.
        std::function<std::string(const std::string&, const std::string&)> adsStringProperty;
        /// Every mission completed (MissionsData::IsAllMissionsComplete when empty).
        std::function<bool()> allMissionsComplete;
        /// Seconds since process start (engine real time when empty).
        std::function<double()> realtimeSinceStartup;
    };
    static Links& Services();

    // Process state, reset only by a process start (ResetState in tests).
    static std::string modeSelected;
    static std::string mission5;
    static bool isMission5Restarted;
    static bool isFreeRide;
    static float freerideTimeStarted;
    static bool IsFirstShowMenu;
    /// Back to the values of a fresh process.
    static void ResetState();

    /// The stored "tutorial_step_analytics".
    static int currentTutorialStep();

    static void CheckSendModeSelected();
    static void SenddoubleCrosspomorionShown();
    static void SendDoubleCrosspromotionClicked(const std::string& gameName);
    static void SendAppStarted();
    static void SendTutorialBegin();
    static void SendTutotialStep(int n);
    static void SendTutorialCompleted();
    static void SendTutorialStepSkip();
    static void SendSpendVirtualCurrency(const std::string& id, const std::string& currencyId, float price);
    static void SendSpendVirtualCurrencyCar(const std::string& name);
    static void SendUnlockAchievement(const std::string& id);
    static void SendScore(long long score);
    static void CheckAllMissionCompleted();
    static void SendMissionFreerideInitialized(eMission type, int number);
    static void SendMissionInitialized();
    static void SendFreeRideInitialized();
    static void SendMissionLose();
    static void SendFreeRideFinished(int gameNumber);
    static void SendMissionCompleted();
    static void SendMission_Initialized(bool desdeFreeride);
    static void SendNewMissionCompleted();
    static void SendQuestPressed();
    static void SendReferralPressed();
    static void SendSafeBoxPressed();
    static void SendCoinShopPressed();
    static void SendVideoRewardPressed();
    static void SendCarSelected(const std::string& car);
    static void SendCarPurchased(const std::string& carName);
    static void SendEpicContainerButtonPresser();
    static void SendMaxKeysDaily();
    static void SendEpicContainerRedeem();
    static void SendEpicSmallContainerRedeemFirst();
    static void SendEpicSmallContainerRedeemSecond();
    static void SendEpicKeysAtEndEvent(int ammount);
    static void SendSharePressed();
    static void SendLeaderboardPressed();
    static void SendAchievementPressed();
    static void SendGaragePressed();
    static void SendMissionSelectorPressed();
    static void SendShopPressed();
    static void SendAdReward();
    static void SendAdRewardIncomplete();
    static void SendAdRewardDailyGift();
    static void SendMainMenuReward();
    static void SendStoreReward();
    static void SendNonActiveCycle();
    static void SendFreeRideRewarded();
    static void SendFirstMainMenuReward();
    /// Adds a free-ride run's time to the stored total and reports the highest bucket reached, once.
    static void SendFreeRideTimePlayed(float pValue);
    static void CheckSendCarSelectContent();
    static void CheckSendInitGame();
    static void SendControlSelection(const std::string& name);
    static void SendControlPosition(const std::string& name);
    static void SendControlTransimision(const std::string& name);
    static void ShowMainMenu();

    /// "{mode} - NNN" with the 0-based `number` shown 1-based on three digits.
    static std::string MissionText(const std::string& mode, int number);
    /// Lower-case name of a mission mode ("dragrace"); the number for a value outside the enumeration.
    static std::string ModeName(eMission mode);
};
