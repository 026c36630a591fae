/*
 * Runs the first part of start-up as a chain of callbacks, in which each answer triggers the next
 * request. Awake registers for the tracking answer and settles culture and stored dates; OnEnable
 * starts localisation, which leads to the consent request, then the tracking request, then the ads
 * and the start-up object. The consent and tracking waits each have a polling routine that goes on
 * by itself when the time limit ends. An answer and its watchdog meet in the same method, where a
 * flag lets the first one through and drops the second.
 */
#include "core/startup/GameLauncher.h"

#include <clocale>
#include <locale>

#include <unicode/locid.h>
#include <unicode/utypes.h>

#include "core/Logger.h"
#include "core/loading/LoadingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/KvAds.h"
#include "platform/PrivacyManager.h"
#include "platform/SocialPlatformHandler.h"
#include "ui/LanguageManager.h"

namespace {
constexpr const char* kClass = "GameLauncher";
constexpr const char* kFixedDateKey = "fixedDateUnity";
// Dates the older releases stored in the device's own culture; read back under en-US they would
// be wrong, so they are cleared once and their owners start them afresh.
constexpr const char* kDateKeys[] = {
    "IDQuest_5gearDateTimeActive",     "IDQuest_5gearDateTimeExpiration",    "IDQuest_driftDateTimeActive",
    "IDQuest_hanghighDateTimeActive",  "IDQuest_hanghighDateTimeExpiration", "IDQuest_longrideDateTimeActive",
    "IDQuest_longrideDateTimeExpiration", "LastGiftDate",                   "lastTimeSafeboxActive",
    "lastTimeVideoRewardedActive",     "LocoPorLasRampasDateTimeActive",     "LocoPorLasRampasDateTimeExpiration",
};

const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void GameLauncher::Reflect(engine::TypeBuilder<GameLauncher>& type) {
    type.Field("_initObj", &GameLauncher::_initObj)
        .Field("_trackingTimeout", &GameLauncher::_trackingTimeout)
        .Field("_consentTimeout", &GameLauncher::_consentTimeout);
}
CITYDRIVE_REGISTER_COMPONENT(GameLauncher)

GameLauncher::~GameLauncher() { KvAds::ForgetListener(static_cast<const IAppTackingTransparencyListener*>(this)); }

void GameLauncher::ForceEnUsCulture() {
    // Every thread's C and C++ formatting (the C locale's numbers read as en-US) and ICU's default.
    std::setlocale(LC_ALL, "C");
    // Streams take the global locale when they are constructed, so one that exists already keeps
    // its old one; this has to run before such streams are made.
    std::locale::global(std::locale::classic());
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en", "US"), status);
    if (U_FAILURE(status)) engine::Log::Warning("GameLauncher: the en-US culture could not be set for ICU");
}

void GameLauncher::FixStoredDatesOnce() {
    if (engine::PlayerPrefs::HasKey(kFixedDateKey)) return;
    // Deleted rather than blanked: Main::SetEpicContaineRemoteConfig begins a new event when this
    // key is missing.
    engine::PlayerPrefs::DeleteKey("epic_container_start");
    for (const char* key : kDateKeys) engine::PlayerPrefs::SetString(key, "");
    // Written last, so a run that breaks off midway clears the dates again next time instead of
    // leaving some behind.
    engine::PlayerPrefs::SetInt(kFixedDateKey, 1);
}

void GameLauncher::Awake() {
    if (KvAds* ads = KvAds::GetInstance()) {
        // Registered long before the request goes out, because the answer may arrive inside the
        // request call itself.
        ads->AddListener(static_cast<IAppTackingTransparencyListener*>(this));
    } else {
        engine::Log::Warning("GameLauncher: no ads facade; the tracking request will not be answered");
    }
    ForceEnUsCulture();
    FixStoredDatesOnce();
}

void GameLauncher::OnDestroy() {
    if (KvAds* ads = KvAds::GetInstance()) ads->RemoveListener(static_cast<IAppTackingTransparencyListener*>(this));
}

void GameLauncher::OnEnable() {
    // Switching the object off and on again must not start a second chain.
    if (_enabledOnce) return;
    _enabledOnce = true;
    // Replaces the limits the watches were constructed with by the reflected fields, which may
    // hold other values by now.
    _trackingWatch.SetSeconds(_trackingTimeout);
    _consentWatch.SetSeconds(_consentTimeout);
    // The chain ends by destroying this object, so callbacks hold a Ref and check it instead of
    // capturing the bare pointer.
    engine::Ref<GameLauncher> self(this);
    auto ready = [self] {
        if (GameLauncher* launcher = self.Get()) launcher->OnLanguageReady();
    };
    if (LanguageManager* language = LanguageManager::Instance()) {
        language->Initialize(ready);
    } else {
        engine::Log::Warning("GameLauncher: no localisation manager; texts stay empty");
        ready();
    }
}

void GameLauncher::OnLanguageReady() {
    if (_languageReady) return;
    _languageReady = true;
    if (LoadingManager* loading = LoadingManager::Instance()) {
        // The six steps are two sent here, two by InitGame and two by Main; adding or removing a
        // SendStep in the chain means changing this number.
        loading->Initialize(6);
        loading->SendStep();
    }
    engine::Ref<GameLauncher> self(this);
    // The bool is ignored: whether consent was refused is asked of PrivacyManager when the ads
    // start.
    auto answered = [self](bool) {
        if (GameLauncher* launcher = self.Get()) launcher->OnConsentAnswered();
    };
    if (PrivacyManager* privacy = PrivacyManager::Instance()) {
        // Watch and routine start before the request; if RequestBegin answers inside the call, the
        // routine sees _consentAnswered at its next check and ends.
        _consentWatch.Start();
        StartRoutine(ConsentWatch());
        privacy->RequestBegin(answered);
    } else {
        answered(true);
    }
}

engine::Routine GameLauncher::ConsentWatch() {
    while (!_consentAnswered) {
        PrivacyManager* privacy = PrivacyManager::Instance();
        if (!privacy) {
            OnConsentAnswered();
            co_return;
        }
        // While a popup is up the player is answering: the limit counts the service's silence only.
        if (privacy->ConsentPopupOpen()) _consentWatch.Start();
        // With the 15 s limit, a popup that is up from second 5 to second 60 moves the deadline to
        // about second 75.
        if (_consentWatch.Expired()) {
            privacy->StopWaiting();
            // Must be set before OnConsentAnswered, which can run the chain through to the ads
            // start, where this flag is read, within the same call.
            _consentTimedOut = true;
            OnConsentAnswered();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void GameLauncher::OnConsentAnswered() {
    if (_consentAnswered) return;
    // Set before the request below, since onAppTrackingTransparencyRequestComplete drops answers
    // while it is false.
    _consentAnswered = true;
    // Without an ads facade nothing is requested, and the chain goes on when this watch expires,
    // after 10 s by default.
    _trackingWatch.Start();
    StartRoutine(TrackingWatch());
    if (KvAds* ads = KvAds::GetInstance()) ads->RequestAppTrackingTransparency();
}

engine::Routine GameLauncher::TrackingWatch() {
    while (!_trackingAnswered) {
        if (_trackingWatch.Expired()) {
            onAppTrackingTransparencyRequestComplete(false);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void GameLauncher::onAppTrackingTransparencyRequestComplete(bool status) {
    // The answer may come at once, late after the watchdog, or twice: the chain goes on once.
    if (_trackingAnswered || !_consentAnswered) return;
    _trackingAnswered = true;
    // The status is only logged: a refused permission continues the chain in the same way as a
    // granted one.
    Logger::LogMessage(kClass, std::string("onAppTrackingTransparencyRequestComplete : ") + TrueFalse(status), logType::debug);
    if (SocialPlatformHandler* social = SocialPlatformHandler::Instance()) social->Login();
    Logger::LogMessage(kClass, "Continue with GDPR loading.", logType::debug);
    // Without an answer the adverts start as for a player who declined.
    const bool consentCanceled = _consentTimedOut || PrivacyManager::IsConsentCanceled();
    Logger::LogMessage(kClass, std::string("Initialize with param: ") + TrueFalse(consentCanceled), logType::debug);
    if (KvAds* ads = KvAds::GetInstance()) ads->Initialize(consentCanceled);
    // Sent before the hand-over, because the activated object may send its own step at once, as
    // InitGame does in OnEnable.
    if (LoadingManager* loading = LoadingManager::Instance()) loading->SendStep();
    if (engine::GameObject* init = _initObj.Get()) {
        init->SetActive(true);
    } else {
        engine::Log::Error("GameLauncher: no start-up object to hand over to");
    }
    Destroy(gameObject());
}
