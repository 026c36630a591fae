/*
 * Obtains the player's privacy answer at start-up and then lets the caller go on. RequestBegin
 * keeps the caller's callback and settles it from the stored status, from the consent service's
 * reply or through a popup, whose buttons store the choice. A settled request ends in Answer,
 * which runs the callback at most once; StopWaiting drops it instead. The _answered and _stopped
 * flags guard against late replies, and the status itself lives in the player preferences, where
 * the queries read it afresh each time.
 */
#include "platform/PrivacyManager.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/KvAds.h"

#ifndef CITYDRIVE_CONSENT_KEY_ANDROID
#define CITYDRIVE_CONSENT_KEY_ANDROID ""
#endif
#ifndef CITYDRIVE_CONSENT_KEY_APPLE
#define CITYDRIVE_CONSENT_KEY_APPLE ""
#endif
#ifndef CITYDRIVE_URL_PRIVACY_POLICY
#define CITYDRIVE_URL_PRIVACY_POLICY ""
#endif

using engine::PlayerPrefs;

namespace {
engine::Ref<PrivacyManager> g_instance;
constexpr const char* kConsentKey = "Consent_value";

const char* StatusName(PrivacyConsentStatus status) {
    switch (status) {
        case PrivacyConsentStatus::Unknown: return "Unknown";
        case PrivacyConsentStatus::GDPR_accepted: return "GDPR_accepted";
        case PrivacyConsentStatus::CCPA_accepted: return "CCPA_accepted";
        case PrivacyConsentStatus::CCPA_not_accepted: return "CCPA_not_accepted";
        case PrivacyConsentStatus::Unnecessary: return "Unnecessary";
    }
    return "Unknown";
}

void Debug(const std::string& line) { Logger::LogMessage("PrivacyManager", line, logType::debug); }

bool Shown(const engine::Ref<engine::GameObject>& popup) {
    const engine::GameObject* o = popup.Get();
    return o && o->activeSelf();
}
}  // namespace

void PrivacyManager::Reflect(engine::TypeBuilder<PrivacyManager>& type) {
    type.Field("GDPR", &PrivacyManager::GDPR)
        .Field("CCPA", &PrivacyManager::CCPA)
        .Field("privacyURL", &PrivacyManager::privacyURL)
        .Field("stackConcentKeyForAndroid", &PrivacyManager::stackConcentKeyForAndroid)
        .Field("stackConcentkeyForApple", &PrivacyManager::stackConcentkeyForApple)
        .Method("OnAcceptGDPRButtonClick", &PrivacyManager::OnAcceptGDPRButtonClick)
        .Method("OnAcceptCCPAButtonClick", &PrivacyManager::OnAcceptCCPAButtonClick)
        .Method("OnCancelCCPAButtonClick", &PrivacyManager::OnCancelCCPAButtonClick)
        .Method("OnPrivacyButtonClick", &PrivacyManager::OnPrivacyButtonClick);
}
CITYDRIVE_REGISTER_COMPONENT(PrivacyManager)

PrivacyManager::Links& PrivacyManager::Services() {
    static Links links;
    return links;
}

ConsentService& PrivacyManager::ConsentSdk() {
    static ConsentService sdk;
    return sdk;
}

PrivacyManager::PrivacyManager(Platform platform)
    : privacyURL(CITYDRIVE_URL_PRIVACY_POLICY),
      stackConcentKeyForAndroid(CITYDRIVE_CONSENT_KEY_ANDROID),
      stackConcentkeyForApple(CITYDRIVE_CONSENT_KEY_APPLE),
      _platform(platform) {}

PrivacyManager* PrivacyManager::Instance() {
    // The search runs only while no live manager is registered; its result is kept, and the method
    // can still return null.
    if (PrivacyManager* registered = g_instance.Get()) return registered;
    if (PrivacyManager* found = engine::GameObject::FindObjectOfType<PrivacyManager>(true)) g_instance = found;
    return g_instance.Get();
}

void PrivacyManager::Awake() {
    if (!g_instance) g_instance = this;
    // Players of the older consent screen who accepted keep their answer.
    if (PlayerPrefs::GetInt("GDPR_value", 0) == 1) SetStatus(PrivacyConsentStatus::GDPR_accepted);
    if (_platform == Platform::Android) stackConsentKey = stackConcentKeyForAndroid;
    else if (_platform == Platform::Apple) stackConsentKey = stackConcentkeyForApple;
}

void PrivacyManager::OnEnable() {
    if (!consentManager) consentManager = &ConsentSdk();
}

void PrivacyManager::OnDestroy() {
    // Only the registered manager clears the reference, so destroying a duplicate leaves it in
    // place.
    if (g_instance.Get() == this) g_instance = nullptr;
}

void PrivacyManager::RequestBegin(std::function<void(bool)> pCallback) {
    // A new request replaces a callback still waiting, which is then not called. Both flags are
    // reset before the first Answer, which would otherwise do nothing after an earlier request.
    callback = std::move(pCallback);
    _answered = false;
    _stopped = false;
    const PrivacyConsentStatus status = GetPrivacyConsentStatus();
    // Only an accepted GDPR status skips the rest; with a network, the CCPA statuses and
    // Unnecessary are checked with the service again on each request.
    if (status == PrivacyConsentStatus::GDPR_accepted) {
        Answer();
        return;
    }
    Debug(fmt::format("Actual status is: {}", StatusName(status)));
    Debug("Begin Web Request...");
    const auto& hasNetwork = Services().hasNetwork;
    // An unset hasNetwork counts as online. Offline, a player with a stored status goes on and
    // only Unknown brings the popup.
    if (hasNetwork && !hasNetwork()) {
        Logger::LogMessage("PrivacyManager", "No Internet Connection!", logType::warning);
        if (status == PrivacyConsentStatus::Unknown) ShowConsentPopup(GDPR.Get());
        else Answer();
        return;
    }
    if (!consentManager) consentManager = &ConsentSdk();
    engine::Ref<PrivacyManager> self(this);
    // The SDK may answer after this component is gone (scene change): the listener checks first.
    consentManager->RequestConsentInfoUpdate(
        stackConsentKey,
        [self] {
            if (PrivacyManager* m = self.Get()) m->onConsentInfoUpdated();
        },
        [self](const std::string& error) {
            if (PrivacyManager* m = self.Get()) m->onFailedToUpdateConsentInfo(error);
        });
}

void PrivacyManager::onConsentInfoUpdated() {
    if (_stopped) return;  // start-up went on without this answer
    const ConsentService& sdk = consentManager ? *consentManager : ConsentSdk();
    const ConsentService::Answer show = sdk.ShouldShowConsentDialog();
    const ConsentService::Zone zone = sdk.ConsentZone();
    const PrivacyConsentStatus status = GetPrivacyConsentStatus();
    // A dialog in the GDPR zone is shown even when a CCPA answer is stored. Any other zone is
    // handled as CCPA, where a stored yes or no goes on without asking again.
    if (show == ConsentService::Answer::Yes) {
        if (zone == ConsentService::Zone::GDPR) ShowConsentPopup(GDPR.Get());
        else if (status == PrivacyConsentStatus::CCPA_accepted || status == PrivacyConsentStatus::CCPA_not_accepted) Answer();
        else ShowConsentPopup(CCPA.Get());
        return;
    }
    // No dialog is called for: only an unanswered status becomes Unnecessary, so an earlier CCPA
    // answer survives.
    if (status == PrivacyConsentStatus::Unknown) SetStatus(PrivacyConsentStatus::Unnecessary);
    Answer();
}

void PrivacyManager::onFailedToUpdateConsentInfo(const std::string& error) {
    if (_stopped) return;
    Logger::LogMessage("PrivacyManager", "Consent information update failed: " + error, logType::warning);
    // Unlike the offline branch, a failed update shows the GDPR popup whatever status is stored.
    ShowConsentPopup(GDPR.Get());
}

PrivacyConsentStatus PrivacyManager::GetPrivacyConsentStatus() {
    const int stored = PlayerPrefs::GetInt(kConsentKey, 0);
    // A stored number outside the enumeration (a damaged or newer file) counts as no answer yet.
    if (stored < 0 || stored > 4) return PrivacyConsentStatus::Unknown;
    return static_cast<PrivacyConsentStatus>(stored);
}

// Unnecessary counts as neither accepted nor cancelled, so code that needs to tell it apart must
// read the status itself.
bool PrivacyManager::IsConsentAccepted() {
    const PrivacyConsentStatus s = GetPrivacyConsentStatus();
    return s == PrivacyConsentStatus::GDPR_accepted || s == PrivacyConsentStatus::CCPA_accepted;
}
bool PrivacyManager::IsGDPRAccepted() { return GetPrivacyConsentStatus() == PrivacyConsentStatus::GDPR_accepted; }
bool PrivacyManager::IsCCPAAccepted() { return GetPrivacyConsentStatus() == PrivacyConsentStatus::CCPA_accepted; }
bool PrivacyManager::IsConsentCanceled() { return GetPrivacyConsentStatus() == PrivacyConsentStatus::CCPA_not_accepted; }

void PrivacyManager::ChangePrivacyConsentStatus(int status) {
    // Numbers outside 1 to 4 are stored as 0: a 7 becomes Unknown.
    PlayerPrefs::SetInt(kConsentKey, (status >= 1 && status <= 4) ? status : 0);
    PlayerPrefs::Save();
}

void PrivacyManager::SetStatus(PrivacyConsentStatus status) { ChangePrivacyConsentStatus(status); }

void PrivacyManager::RevokeConsent() {
    ChangePrivacyConsentStatus(PrivacyConsentStatus::Unknown);
    // The cleared status is saved before closing. With no closeApp link and no KvAds instance the
    // application keeps running.
    if (Services().closeApp) Services().closeApp();
    else if (KvAds* ads = KvAds::GetInstance()) ads->CloseApp();
}

void PrivacyManager::OnAcceptGDPRButtonClick() {
    // The status is stored before Answer, so the callback can already read it.
    SetStatus(PrivacyConsentStatus::GDPR_accepted);
    HideConsentRequest(GDPR.Get());
    Answer();
}

void PrivacyManager::OnAcceptCCPAButtonClick() {
    SetStatus(PrivacyConsentStatus::CCPA_accepted);
    HideConsentRequest(CCPA.Get());
    Answer();
}

// A refusal also ends in answer(true); the callback's argument does not carry the choice, which
// has to be read from the stored status.
void PrivacyManager::OnCancelCCPAButtonClick() {
    SetStatus(PrivacyConsentStatus::CCPA_not_accepted);
    HideConsentRequest(CCPA.Get());
    Answer();
}

void PrivacyManager::OnPrivacyButtonClick() {
    if (Services().openUrl && !privacyURL.empty()) Services().openUrl(privacyURL);
}

void PrivacyManager::ShowConsentPopup(engine::GameObject* obj) {
    if (!obj) {
        engine::Log::Warning("PrivacyManager: no consent popup to show; the start-up's watchdog goes on without an answer");
        return;
    }
    // Covers the 0.1 seconds before the popup is active, so ConsentPopupOpen already reports it.
    _popupPending = true;
    StartRoutine(ShowAfterDelay(engine::Ref<engine::GameObject>(obj)));
}

// The reference is taken by value and resolved after the wait, because the popup may be destroyed
// meanwhile.
engine::Routine PrivacyManager::ShowAfterDelay(engine::Ref<engine::GameObject> obj) {
    co_await engine::WaitForSecondsRealtime(0.1f);
    _popupPending = false;
    if (_stopped) co_return;
    if (engine::GameObject* o = obj.Get()) o->SetActive(true);
}

bool PrivacyManager::ConsentPopupOpen() const { return !_answered && (_popupPending || Shown(GDPR) || Shown(CCPA)); }

// Gives up the request without calling the callback. The popups are hidden, and _stopped makes
// late service replies and a delayed popup return early until the next RequestBegin resets it.
void PrivacyManager::StopWaiting() {
    _stopped = true;
    _answered = true;
    callback = nullptr;
    HideConsentRequest(GDPR.Get());
    HideConsentRequest(CCPA.Get());
}

void PrivacyManager::HideConsentRequest(engine::GameObject* obj) {
    if (obj) obj->SetActive(false);
}

void PrivacyManager::Answer() {
    // A popup button pressed twice, or a late SDK answer after a popup, must not start the game twice.
    if (_answered || !callback) return;
    _answered = true;
    // The callback is moved out and cleared before it runs, so it may call RequestBegin and the
    // new callback is not wiped afterwards.
    auto answer = std::move(callback);
    callback = nullptr;
    answer(true);
}
