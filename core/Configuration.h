#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/CarConfigurations.h"
#include "core/CarTypes.h"
#include "core/ConfigurationSerializer.h"
#include "core/DateTime.h"
#include "core/MissionTypes.h"
#include "core/SettingsTypes.h"
#include "core/eLanguage.h"

/// The process-wide facade for the player's settings and small progress values.
///
/// Stored values are read from the stored settings at every call (only the sound and music switches
/// are cached), so a change made elsewhere, such as a cloud restore, is seen at once; every setter
/// writes its stored setting at once. Session values live for the process only.
class Configuration {
public:
    /// What the facade asks of other parts of the game; the program installs every link at start-up
    /// (app/GameLinks). An empty link behaves as when that part is absent (unit tests).
    struct Links {
        /// Overrides the trusted clock; when empty, TimeManager::GetNowTime, or the device's local time
        /// while no TimeManager exists.
        std::function<DateTime()> trustedNow;
        /// Remote "video_rewarded_rotation_hours"; 240 when empty.
        std::function<long long()> videoRewardedRotationHours;
        /// Analytics user property (name, value).
        std::function<void(const std::string&, const std::string&)> userProperty;
        /// Analytics report of the gearbox choice ("automatic" or "manual").
        std::function<void(const std::string&)> controlTransmission;
        /// True while a drag race is being run (drag races are always manual).
        std::function<bool()> dragRaceInProgress;
        /// Applies a gearbox change to the running player car, when there is one.
        std::function<void(bool automatic)> applyGearbox;
        /// Main's game-services switch.
        std::function<bool()> gameServicesEnabled;
        /// Monotonic clock of the played-time counter; steady_clock when empty.
        std::function<std::chrono::steady_clock::time_point()> monotonicNow;
    };
    /// The installed links (process-wide).
    static Links& Services();

    /// The one facade, created on first use and never destroyed.
    static Configuration& Instance();
    /// A facade over the stored settings; the game uses Instance(), tests make their own.
    Configuration();

    /// The selected car and its fitted items.
    CarConfigurations Car;

    // Sound, music and vibration.
    bool getSound() const { return _sound; }
    void setSound(bool p);
    bool changeSound();
    bool getMusic();
    void setMusic(bool p);
    bool changeMusic();
    bool getVibrations() const;
    bool changeVibrations();

    // Controls.
    eControls getControls() const;
    void setControls(eControls pType);
    eControlSide getControlSide() const;
    void setControlSide(eControlSide pType);
    /// False during a drag race; otherwise "Automatic" == 0.
    bool isAutomatic() const;
    void setIsAutomatic(bool pValue);
    void SetControlsChanged(int state);
    int GetControlsChanged() const;
    void SetControlSelectionShowed();
    bool GetControlSelectionShowed() const;

    // Tutorials.
    void SetTutorialState(eTutorialState pState);
    eTutorialState GetTutorialState() const;
    /// Marks the tutorial finished, whatever `state` is.
    void SetTutorialSkiped(bool state);
    void SetTutorialRestartMissionShowed();
    bool GetTutorialRestartMissionShowed() const;
    void SetTutorialRestartedMission();
    int GetTutorialRestartedMission() const;
    void SetDragRaceTutorialDone(bool isDone);
    bool GetDragRaceTutorialDone() const;

    // Rating.
    bool GetRated() const;
    void SetRated(bool value);
    bool GetPositiveRated() const;
    void SetPositiveRated(bool value);
    bool GetRateShowed() const;
    void SetRateShowed(bool value);
    int GetMissionsToRate() const;
    void SetMissionsToRate(int value);
    float GetFreeRideTimeToRate() const;
    void SetFreeRideTimeToRate(float value);
    void setShowRate(bool pValue) { _showRate = pValue; }
    /// True when a rate prompt is due (asked for, or a free ride was played) and not rated this session.
    bool getShowRate() const { return (_showRate || FreeRidePlayed) && !RatedInSession; }

    // Cloud-save bookkeeping.
    bool getGPSLoginCanceled() const;
    void setGPSLoginCanceled(bool value);
    bool getGPSSavedGameLoaded() const;
    void setGPSSavedGameLoaded(bool value);
    /// The last cloud save; the minimum date when none or unreadable.
    DateTime getGPSLastSaveTime() const;
    void setGPSLastSaveTime(DateTime date);
    /// Total played time; zero when absent or unreadable.
    TimeSpan getTotalPlayedTime() const;
    /// Adds the time since the play clock started to the stored total and restarts the clock.
    void UpdateTotalPlayedTime();
    /// Replaces the stored total and restarts the play clock.
    void setTotalPlayedTime(TimeSpan time);
    /// Starts the play clock now (start-up).
    void StartPlayTimeClock();
    /// When the play clock last started; the minimum date before it first starts.
    DateTime InitGameTime() const { return _initGameTime; }

    // Counters and collections.
    int getMissionsFinished() const;
    void setMissionsFinished(int value);
    int GetMissionInitialized() const;
    void SetMissionInitialized(int value);
    bool getSecretObjectCollected(int id) const;
    void setSecretObjectCollected(int id);
    /// The gift list of a car ("R05"); empty when none.
    std::string getGiftsForCar(eCar car) const;
    /// Appends kind, two-digit index and "#" to the car's gift list.
    void setGiftsForCar(eCar car, eAccesory accesory, int index);

    // Rewarded-video window.
    /// Rewarded videos watched in the current window (0 once the window has expired).
    int VideoRewardedCount();
    /// Starts a new window when the current one has expired; true when it did.
    bool getResetVideoRewardedCount();
    void addViewVideoRewarded();
    /// When the current window ends (starting a new one when it already has).
    DateTime getNexTimeActiveRewarded();

    // Other operations.
    void setRandomMissionNumber(eMission pMission, int pNumber);
    int getRandomMissionNumber(eMission pMission) const;
    void ShowSocialLoginButton();
    void HideSocialLoginButton() { _socialLoginButtonInScreen = false; }
    bool SocialLoginButtonInScreen() const { return _socialLoginButtonInScreen; }
    /// Tops the silver balance up to the starter car's price on the first purchase.
    void CheckInitialCoins();
    /// Deletes every stored setting.
    void ResetPrefs();
    /// Deletes every stored setting and resets the coin store.
    void resetGame();

    // Legacy per-mission keys ("M1N0S", "M1N0P", "M1N0T").
    static std::string generateStateKey(eMission pMission, int pNumber);
    static std::string generatePrizeKey(eMission pMission, int pNumber);
    static std::string generateTimeKey(eMission pMission, int pNumber);
    int getMissionState(eMission pMission, int pNumber) const;
    void setMissionState(eMission pMission, int pNumber, int value);
    int getMissionPrize(eMission pMission, int pNumber) const;
    void setMissionPrize(eMission pMission, int pNumber, int value);
    float getMissionTime(eMission pMission, int pNumber) const;
    void setMissionTime(eMission pMission, int pNumber, float value);

    // Compact dates of the stored settings and the cloud save.
    /// 14 digits yyyyMMddHHmmss.
    static std::string DateTimeUnParse(DateTime date);
    /// Reads 14 or 12 digits; the minimum date for anything else.
    static DateTime DateTimeParse(const std::string& sTime);

    // ---- Language, number and text formatting (core/ConfigurationFormat.cpp) ----
    // Numbers and dates follow the interface language of the moment: a language change shows at
    // the next call, not at the next start.
    /// The interface language (English until the localisation manager exists).
    static eLanguage getLanguague();
    /// Makes `language` the interface language (stored by the localisation manager).
    static void setLanguague(eLanguage language);
    /// The culture name of the interface language ("en-US", "de-DE", ..., "th").
    static std::string getLanguageSTR();
    /// The culture name of `language`; "en-US" for a value outside the table.
    static std::string CultureName(eLanguage language);
    /// `number` with digit grouping and exactly `decimales` decimals in the interface culture
    /// (12,345.50 in en-US, 12.345,50 in de-DE). Integers are formatted exactly.
    static std::string NumberToString(double number, int decimales);
    static std::string NumberToString(float number, int decimales);
    static std::string NumberToString(long long number, int decimales);
    static std::string NumberToString(int number, int decimales);
    /// `number` as the interface culture writes a short date with a short time.
    static std::string DateTimeToString(DateTime number);
    /// Japanese numerals in Japanese, else a Roman numeral; digits outside 1..3999 (0 is empty).
    static std::string NumberToRoman(int number);
    /// 0..99 in Japanese numerals; other values in digits.
    static std::string numberToJapanese(int number);
    /// The text in lines of about `pDivisor` characters (Thai cut by characters).
    static std::string DividirTexto(std::string_view _pal, int pDivisor);
    /// The text of `id` in the interface language; empty when missing.
    static std::string GetLanguageValue(std::string_view id);
    /// The same, broken into lines of about `pDivisor` characters.
    static std::string GetLanguageValue(std::string_view id, int pDivisor);
    /// The text of `id` with its "{0}" replaced by `value` (texts such as "LVL {0}" or "CLASS {0}").
    static std::string FillLanguageValue(std::string_view id, std::string_view value);
    // ---- end of formatting ----

    // ---- Cloud-save settings bytes (core/ConfigurationCloud.cpp) ----
    /// Mission results read from settings bytes, merged into the progress store in one write.
    struct MissionMerge {
        struct Result {
            std::optional<int> state;
            std::optional<int> prize;
            std::optional<float> bestTime;
        };
        std::map<std::pair<int, int>, Result> results;  // (mode, number) -> what the bytes carry
    };
    /// The settings bytes of the cloud save: mission results of the carried modes, the free-ride
    /// reward and rate values, the selected car and every car's fitted items.
    std::string getByteSave();
    /// Whether `pArray` is settings bytes that setByteSave applies: it decodes whole and every value
    /// is a known type letter with a number of its type.
    static bool IsValidByteSave(std::string_view pArray);
    /// Applies settings bytes: the carried keys to the stored settings, the mission results merged
    /// into the progress store (never lowering a state, a better time only) with one write. Keys
    /// outside the carried families are skipped with a warning. Bytes that are not valid change
    /// nothing and answer false.
    bool setByteSave(std::string_view pArray);
    /// Takes one pair into `merge` when it is a carried mission result; false for any other key.
    bool convertMissionPrefs(const ConfigurationSerializer::Pair& itemCloudPrefs, MissionMerge& merge) const;
    /// Writes the merged results into the progress store and saves it once.
    static void ApplyMissionMerge(const MissionMerge& merge);
    // ---- end of the settings bytes ----

    // Session values (not stored).
    bool IsLoadGame = false;
    float InGameTime = 0.0f;
    bool IsFallInWater = false;
    int MissionFreerideCount = 0;
    bool RatedInSession = false;
    bool FreeRidePlayed = false;
    bool IsRewardedadPressInSession = false;
    bool IsRewardedadGoldPress = false;
    bool IsRewardedadSilverPress = false;
    int GamesPlayedToShowRewarded = 0;
    int GamesPlayedToShowDailyGift = 0;
    bool CarSelectionShowed = false;
    bool ShowSelectMode = false;

private:
    DateTime TrustedNow() const;
    std::chrono::minutes RewardedWindow() const;
    std::chrono::steady_clock::time_point MonotonicNow() const;
    void ReportOnOff(const char* property, bool on) const;
    void ResetVideoWindow(DateTime start);
    void addMissionKeys(eMission mode);
    void addMissionsTimesAndReward();
    void addCarKeys();

    ConfigurationSerializer keyList;  // the table getByteSave fills

    bool _sound = true;
    bool _music = true;
    int _videoRewardedCount = 0;
    bool _showRate = false;
    bool _socialLoginButtonInScreen = false;
    DateTime _initGameTime = DateTimeMinValue();
    std::chrono::steady_clock::time_point _playClockMark{};
    std::array<int, 6> _randomMissionNumbers{};
};
