/*
 * Reads and writes the player's settings and small progress values as entries of PlayerPrefs, with
 * a default for a missing key. Clocks, analytics, the gearbox and remote values are reached
 * through the links in Services(), and each link is tested before it is called. Sound and music
 * are read in the constructor and then kept in fields that their setters update with the stored
 * key. The rewarded-video methods share a stored window start and a stored count, and the
 * played-time methods share a stored total and an in-memory clock mark.
 */
#include "core/Configuration.h"

#include <cmath>

#include <fmt/format.h>

#include "core/Common.h"
#include "core/DateTimeText.h"
#include "core/ICoinStore.h"
#include "core/MissionsData.h"
#include "core/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StoredCounter.h"

using engine::PlayerPrefs;

namespace {

// Stored-setting keys owned by the facade.
constexpr const char* kSound = "Sound";
constexpr const char* kMusic = "Music";
constexpr const char* kVibration = "Vibration";
constexpr const char* kControlsChanged = "ControlsChangedinGuicontrols";
constexpr const char* kControlsSelectionShowed = "controlsSelectionShowed";
constexpr const char* kOldUsersSelectionShowed = "OldUsersSelectionShowed";
constexpr const char* kTutorialState = "tutorialState";
constexpr const char* kTutorialStateRestart = "tutorialStateRestart";
constexpr const char* kTutorialRestartedMission = "tutorialRestartedMission";
constexpr const char* kDragRaceTutorial = "DragRaceTutorial";
constexpr const char* kMissionsFinished = "MissionsFinished";
constexpr const char* kMissionsInitialized = "MissionsInitialized";
constexpr const char* kRated = "Rated";
constexpr const char* kPositiveRated = "PositiveRated";
constexpr const char* kRateShowed = "Rateshowed";
constexpr const char* kMissionsToRate = "MissionsToRate";
constexpr const char* kGPSLoginCanceled = "GPSLoginCanceled";
constexpr const char* kGPSGameLoaded = "GPSGameLoaded";
constexpr const char* kVideoRewardedShown = "VideoRewardedShown";
constexpr const char* kLastTimeVideoRewardedActive = "lastTimeVideoRewardedActive";

// Applied in minutes, so the built-in window lasts four hours.
constexpr long long kDefaultRewardedRotation = 240;

// Only a stored 1 reads as true; the default applies when the key is absent, so Flag(key, 1)
// treats a missing setting as on.
bool Flag(const char* key, int defaultValue = 0) { return PlayerPrefs::GetInt(key, defaultValue) == 1; }
void SetFlag(const char* key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

// Slot of a mode among the remembered random mission numbers; -1 for modes that have none.
int RandomSlot(eMission mode) {
    // The slots 0 to 5 are indexes into _randomMissionNumbers, which has six elements, so a new
    // mode needs a larger array as well as a case here.
    switch (mode) {
        case eMission::Park: return 0;
        case eMission::Checkpoint: return 1;
        case eMission::Arrive: return 2;
        case eMission::Truck: return 3;
        case eMission::Race: return 4;
        case eMission::DragRace: return 5;
        default: return -1;
    }
}

}  // namespace

Configuration::Links& Configuration::Services() {
    static Links links;
    return links;
}

Configuration& Configuration::Instance() {
    static Configuration* instance = new Configuration();  // never destroyed: used until exit
    return *instance;
}

// Reads both switches once, with a missing key meaning on; a later write to these keys that
// bypasses setSound or setMusic does not reach this object's fields.
Configuration::Configuration()
    : _sound(PlayerPrefs::GetInt(kSound, 1) == 1), _music(PlayerPrefs::GetInt(kMusic, 1) == 1) {}

// ---- services ----

DateTime Configuration::TrustedNow() const {
    const auto& links = Services();
    if (links.trustedNow) return links.trustedNow();
    if (TimeManager* clock = TimeManager::Instance()) return clock->GetNowTime();
    return DateTimeLocalNow();
}

std::chrono::minutes Configuration::RewardedWindow() const {
    const auto& links = Services();
    // The remote value is named in hours but has always been applied as minutes.
    return std::chrono::minutes{links.videoRewardedRotationHours ? links.videoRewardedRotationHours()
                                                                 : kDefaultRewardedRotation};
}

std::chrono::steady_clock::time_point Configuration::MonotonicNow() const {
    const auto& links = Services();
    return links.monotonicNow ? links.monotonicNow() : std::chrono::steady_clock::now();
}

void Configuration::ReportOnOff(const char* property, bool on) const {
    if (Services().userProperty) Services().userProperty(property, on ? "activated" : "desactivated");
}

// ---- sound, music and vibration ----

void Configuration::setSound(bool p) {
    _sound = p;
    SetFlag(kSound, p);
    ReportOnOff("Sound", p);
}

bool Configuration::changeSound() {
    setSound(!_sound);
    return _sound;
}

bool Configuration::getMusic() {
    // Reading the switch also sends the analytics property when that link is installed.
    // changeMusic works on the field directly and so reports just once, through setMusic.
    ReportOnOff("Music", _music);
    return _music;
}

void Configuration::setMusic(bool p) {
    _music = p;
    SetFlag(kMusic, p);
    ReportOnOff("Music", p);
}

bool Configuration::changeMusic() {
    setMusic(!_music);
    return _music;
}

bool Configuration::getVibrations() const { return Flag(kVibration, 1); }

bool Configuration::changeVibrations() {
    const bool on = !getVibrations();
    SetFlag(kVibration, on);
    return on;
}

// ---- controls ----

eControls Configuration::getControls() const {
    return static_cast<eControls>(PlayerPrefs::GetInt(Common::keyControls, static_cast<int>(eControls::Arrows)));
}

void Configuration::setControls(eControls pType) {
    // Max is written as 0 instead of its own number, so passing it selects the control type that
    // has the value 0.
    PlayerPrefs::SetInt(Common::keyControls, pType == eControls::Max ? 0 : static_cast<int>(pType));
}

eControlSide Configuration::getControlSide() const {
    return static_cast<eControlSide>(PlayerPrefs::GetInt(Common::keyControlSide, static_cast<int>(eControlSide::Left)));
}

void Configuration::setControlSide(eControlSide pType) {
    PlayerPrefs::SetInt(Common::keyControlSide, pType == eControlSide::Max ? 0 : static_cast<int>(pType));
}

bool Configuration::isAutomatic() const {
    // A drag race overrides the stored choice without changing it, so the player's own setting
    // applies again when the race ends.
    if (Services().dragRaceInProgress && Services().dragRaceInProgress()) return false;
    // The stored number is inverted: 0 means automatic and 1 manual, so a missing key gives
    // automatic.
    return PlayerPrefs::GetInt(Common::keyAutomatic, 0) == 0;
}

void Configuration::setIsAutomatic(bool pValue) {
    // Uses the same inversion that isAutomatic reads: true is stored as 0. Changing one side alone
    // would flip the gearbox choice already stored.
    PlayerPrefs::SetInt(Common::keyAutomatic, pValue ? 0 : 1);
    if (Services().controlTransmission) Services().controlTransmission(pValue ? "automatic" : "manual");
    if (Services().applyGearbox) Services().applyGearbox(pValue);
}

void Configuration::SetControlsChanged(int state) { PlayerPrefs::SetInt(kControlsChanged, state); }
int Configuration::GetControlsChanged() const { return PlayerPrefs::GetInt(kControlsChanged, 0); }

void Configuration::SetControlSelectionShowed() {
    // Both keys are written because the getter requires both; settings that hold just one of them
    // still answer false.
    PlayerPrefs::SetInt(kControlsSelectionShowed, 1);
    PlayerPrefs::SetInt(kOldUsersSelectionShowed, 1);
}

bool Configuration::GetControlSelectionShowed() const {
    return Flag(kControlsSelectionShowed) && Flag(kOldUsersSelectionShowed);
}

// ---- tutorials ----

void Configuration::SetTutorialState(eTutorialState pState) {
    PlayerPrefs::SetInt(kTutorialState, static_cast<int>(pState));
}

eTutorialState Configuration::GetTutorialState() const {
    return static_cast<eTutorialState>(PlayerPrefs::GetInt(kTutorialState, 0));
}

void Configuration::SetTutorialSkiped(bool /*state*/) { SetTutorialState(eTutorialState::tutorialFinished); }

void Configuration::SetTutorialRestartMissionShowed() { PlayerPrefs::SetInt(kTutorialStateRestart, 1); }
bool Configuration::GetTutorialRestartMissionShowed() const { return Flag(kTutorialStateRestart); }

void Configuration::SetTutorialRestartedMission() {
    engine::StoredCounter::Increment(kTutorialRestartedMission);
}
int Configuration::GetTutorialRestartedMission() const { return PlayerPrefs::GetInt(kTutorialRestartedMission, 0); }

void Configuration::SetDragRaceTutorialDone(bool isDone) { SetFlag(kDragRaceTutorial, isDone); }
// Any nonzero value counts as done here, whereas Flag would accept only 1.
bool Configuration::GetDragRaceTutorialDone() const { return PlayerPrefs::GetInt(kDragRaceTutorial, 0) != 0; }

// ---- rating ----

bool Configuration::GetRated() const { return Flag(kRated); }
void Configuration::SetRated(bool value) { SetFlag(kRated, value); }
bool Configuration::GetPositiveRated() const { return Flag(kPositiveRated); }
void Configuration::SetPositiveRated(bool value) { SetFlag(kPositiveRated, value); }
bool Configuration::GetRateShowed() const { return Flag(kRateShowed); }
void Configuration::SetRateShowed(bool value) { SetFlag(kRateShowed, value); }
int Configuration::GetMissionsToRate() const { return PlayerPrefs::GetInt(kMissionsToRate, 0); }
void Configuration::SetMissionsToRate(int value) { PlayerPrefs::SetInt(kMissionsToRate, value); }
float Configuration::GetFreeRideTimeToRate() const { return PlayerPrefs::GetFloat(Common::freeRideTimeToRate, 0.0f); }
void Configuration::SetFreeRideTimeToRate(float value) { PlayerPrefs::SetFloat(Common::freeRideTimeToRate, value); }

// ---- cloud-save bookkeeping ----

bool Configuration::getGPSLoginCanceled() const { return Flag(kGPSLoginCanceled); }
void Configuration::setGPSLoginCanceled(bool value) { SetFlag(kGPSLoginCanceled, value); }
bool Configuration::getGPSSavedGameLoaded() const { return Flag(kGPSGameLoaded); }
void Configuration::setGPSSavedGameLoaded(bool value) { SetFlag(kGPSGameLoaded, value); }

DateTime Configuration::getGPSLastSaveTime() const {
    return DateTimeParse(PlayerPrefs::GetString(Common::keyLastGGPSSave, ""));
}
void Configuration::setGPSLastSaveTime(DateTime date) {
    PlayerPrefs::SetString(Common::keyLastGGPSSave, DateTimeUnParse(date));
}

TimeSpan Configuration::getTotalPlayedTime() const {
    // A missing total starts from the text for zero. A text that does not parse also counts as
    // zero, and the next update then replaces it.
    const auto span = DateTimeText::FromTimeSpan(PlayerPrefs::GetString(Common::keyGPSPlayedTime, "00:00:00"));
    return span.value_or(TimeSpan::zero());
}

// Moves the time since the mark into the stored total and sets a new mark, so no stretch is
// counted twice. With 01:00:00 stored and 90 seconds since the mark it stores 01:01:30, and a
// second call straight after adds almost nothing.
void Configuration::UpdateTotalPlayedTime() {
    TimeSpan total = getTotalPlayedTime();
    // Measured on the monotonic clock, so moving the device clock neither rewinds nor inflates the
    // total; before the clock has started there is nothing to add.
    if (_initGameTime != DateTimeMinValue()) {
        const auto elapsed = std::chrono::duration_cast<TimeSpan>(MonotonicNow() - _playClockMark);
        if (elapsed > TimeSpan::zero()) total += elapsed;
    }
    // Must come after the elapsed time is measured, because it moves the mark to now; restarting
    // first would lose the stretch just played.
    StartPlayTimeClock();
    PlayerPrefs::SetString(Common::keyGPSPlayedTime, DateTimeText::ToTimeSpan(total));
}

void Configuration::setTotalPlayedTime(TimeSpan time) {
    // The mark is reset so that the next update does not add time played before the replacement on
    // top of the new total.
    StartPlayTimeClock();
    PlayerPrefs::SetString(Common::keyGPSPlayedTime, DateTimeText::ToTimeSpan(time));
}

void Configuration::StartPlayTimeClock() {
    _initGameTime = DateTimeLocalNow();
    _playClockMark = MonotonicNow();
}

// ---- counters and collections ----

int Configuration::getMissionsFinished() const { return PlayerPrefs::GetInt(kMissionsFinished, 0); }
void Configuration::setMissionsFinished(int value) { PlayerPrefs::SetInt(kMissionsFinished, value); }
int Configuration::GetMissionInitialized() const { return PlayerPrefs::GetInt(kMissionsInitialized, 0); }
void Configuration::SetMissionInitialized(int value) { PlayerPrefs::SetInt(kMissionsInitialized, value); }

bool Configuration::getSecretObjectCollected(int id) const {
    return PlayerPrefs::GetInt(fmt::format("SO{}", id), 0) == 1;
}
void Configuration::setSecretObjectCollected(int id) { PlayerPrefs::SetInt(fmt::format("SO{}", id), 1); }

std::string Configuration::getGiftsForCar(eCar car) const {
    return PlayerPrefs::GetString(fmt::format("{}{:02}", Common::ConstantGiftR, static_cast<int>(car)), "");
}

// Entries are appended to the existing text without a check for duplicates. For car 5, a spoiler
// of index 3 adds "103#" under "R05": kind 1, index 03 and the separator. A wheel of index 12 then
// makes it "103#312#".
void Configuration::setGiftsForCar(eCar car, eAccesory accesory, int index) {
    PlayerPrefs::SetString(
        fmt::format("{}{:02}", Common::ConstantGiftR, static_cast<int>(car)),
        getGiftsForCar(car) + fmt::format("{}{:02}{}", static_cast<int>(accesory), index, Common::ConstantGiftNumeral));
}

// ---- rewarded-video window ----

void Configuration::ResetVideoWindow(DateTime start) {
    // The start and the count are reset together, in storage and in the field, so views from the
    // old window do not count in the new one.
    PlayerPrefs::SetString(kLastTimeVideoRewardedActive, DateTimeText::ToUsGeneral(start));
    _videoRewardedCount = 0;
    PlayerPrefs::SetInt(kVideoRewardedShown, 0);
}

int Configuration::VideoRewardedCount() {
    _videoRewardedCount = PlayerPrefs::GetInt(kVideoRewardedShown, 0);
    // The expiry check may start a new window, in which case the count just loaded belongs to the
    // old one and is dropped.
    if (getResetVideoRewardedCount()) _videoRewardedCount = 0;
    return _videoRewardedCount;
}

bool Configuration::getResetVideoRewardedCount() {
    const DateTime now = TrustedNow();
    const std::string text = PlayerPrefs::GetString(kLastTimeVideoRewardedActive, "");
    DateTime start = now;
    if (text.empty()) {
        // With no stored start the window opens now. As start then equals now, a window length of
        // zero or more makes the check below answer false, and the stored count is kept.
        PlayerPrefs::SetString(kLastTimeVideoRewardedActive, DateTimeText::ToUsGeneral(now));
    } else {
        // An unreadable start counts as the minimum date: the window has expired.
        start = DateTimeText::FromUsGeneral(text).value_or(DateTimeMinValue());
    }
    // The end itself still belongs to the window: started at 10:00 with 240 minutes, it holds up
    // to and including 14:00, and a call at 14:01 replaces it with one starting then.
    if (start + RewardedWindow() >= now) return false;
    ResetVideoWindow(now);
    return true;
}

void Configuration::addViewVideoRewarded() {
    _videoRewardedCount = engine::StoredCounter::Increment(kVideoRewardedShown);
}

DateTime Configuration::getNexTimeActiveRewarded() {
    const DateTime now = TrustedNow();
    const std::string text = PlayerPrefs::GetString(kLastTimeVideoRewardedActive, "");
    if (text.empty()) ResetVideoWindow(now);
    // The text was read before the reset, so an empty one still marks the first use and the start
    // is taken as now; an unreadable one counts as long expired.
    const DateTime start = text.empty() ? now : DateTimeText::FromUsGeneral(text).value_or(DateTimeMinValue());
    // For a window started at 10:00 with 240 minutes, a call at 12:00 answers 14:00, while a call
    // at 15:00 opens a new window and answers 19:00.
    if (start + RewardedWindow() >= now) return start + RewardedWindow();
    ResetVideoWindow(now);
    return now + RewardedWindow();
}

// ---- other operations ----

void Configuration::setRandomMissionNumber(eMission pMission, int pNumber) {
    const int slot = RandomSlot(pMission);
    // A mode without a slot is ignored, and the getter answers 0 for it, the same value as a slot
    // that was not set yet.
    if (slot >= 0) _randomMissionNumbers[static_cast<size_t>(slot)] = pNumber;
}

int Configuration::getRandomMissionNumber(eMission pMission) const {
    const int slot = RandomSlot(pMission);
    return slot >= 0 ? _randomMissionNumbers[static_cast<size_t>(slot)] : 0;
}

void Configuration::ShowSocialLoginButton() {
    if (Services().gameServicesEnabled && Services().gameServicesEnabled()) _socialLoginButtonInScreen = true;
}

void Configuration::CheckInitialCoins() {
    if (!CarConfigurations::HasTemplate(eCar::carGolf)) return;
    ICoinStore* store = ICoinStore::Current();
    if (!store) return;
    // The price is cut to whole coins, and a missing one becomes 0, so a balance of 0 or more is
    // not below it and no silver is added.
    const float price = std::trunc(store->RemoteCarPrice(eCar::carGolf).value_or(0.0f));
    if (!store->IsCarOwned(eCar::carGolf) && store->SilverBalance() < price) store->AddSilverWithoutSaving(price);
}

void Configuration::ResetPrefs() { PlayerPrefs::DeleteAll(); }

void Configuration::resetGame() {
    PlayerPrefs::DeleteAll();
    if (ICoinStore* store = ICoinStore::Current()) store->Reset();
    engine::Log::Error("********************   RESET GAME   ********************");
}

// ---- legacy per-mission keys ----

std::string Configuration::generateStateKey(eMission pMission, int pNumber) {
    // The key formats belong to MissionsData; these three only forward to it, so the getters and
    // setters below build the same key for the same mode and number.
    return MissionsData::generateStateKey(pMission, pNumber);
}
std::string Configuration::generatePrizeKey(eMission pMission, int pNumber) {
    return MissionsData::generatePrizeKey(pMission, pNumber);
}
std::string Configuration::generateTimeKey(eMission pMission, int pNumber) {
    return MissionsData::generateTimeKey(pMission, pNumber);
}
int Configuration::getMissionState(eMission pMission, int pNumber) const {
    return PlayerPrefs::GetInt(generateStateKey(pMission, pNumber), 0);
}
void Configuration::setMissionState(eMission pMission, int pNumber, int value) {
    PlayerPrefs::SetInt(generateStateKey(pMission, pNumber), value);
}
int Configuration::getMissionPrize(eMission pMission, int pNumber) const {
    return PlayerPrefs::GetInt(generatePrizeKey(pMission, pNumber), 0);
}
void Configuration::setMissionPrize(eMission pMission, int pNumber, int value) {
    PlayerPrefs::SetInt(generatePrizeKey(pMission, pNumber), value);
}
float Configuration::getMissionTime(eMission pMission, int pNumber) const {
    return PlayerPrefs::GetFloat(generateTimeKey(pMission, pNumber), 0.0f);
}
void Configuration::setMissionTime(eMission pMission, int pNumber, float value) {
    PlayerPrefs::SetFloat(generateTimeKey(pMission, pNumber), value);
}

// ---- compact dates ----

std::string Configuration::DateTimeUnParse(DateTime date) { return DateTimeText::ToCompact(date); }

DateTime Configuration::DateTimeParse(const std::string& sTime) {
    return DateTimeText::FromCompact(sTime).value_or(DateTimeMinValue());
}
