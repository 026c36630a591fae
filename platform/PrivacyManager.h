#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/ConsentService.h"
#include "platform/PrivacyConsentStatus.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}

/// Settles the player's privacy consent before the ads and analytics start.
///
/// Asks the consent SDK whether a dialog is needed and under which regime, shows the game's own
/// popup for it, and calls the start-up back exactly once, always with true: the game never stops
/// on consent, the opt-out travels in the stored status. The status queries are static and read the
/// stored value, so any scene can ask them without the launcher scene's component.
class PrivacyManager : public engine::Component {
public:
    /// Which mobile platform picks the SDK key; the desktop uses none.
    enum class Platform { Android, Apple, Other };

    /// What the flow needs of the platform layer, installed by the program (app/GameLinks). Empty
    /// links answer as noted.
    struct Links {
        /// The device has a network connection (true when empty).
        std::function<bool()> hasNetwork;
        /// Overrides quitting the app (KvAds::CloseApp when empty).
        std::function<void()> closeApp;
        /// Opens a link in the browser (nothing when empty).
        std::function<void(const std::string&)> openUrl;
    };
    static Links& Services();
    static void Reflect(engine::TypeBuilder<PrivacyManager>& type);

    /// The process-wide consent SDK stand-in; tests set its answer.
    static ConsentService& ConsentSdk();

    explicit PrivacyManager(Platform platform = Platform::Other);

    /// The registered manager, else the first found in the loaded scenes (then kept); null when none.
    static PrivacyManager* Instance();

    /// Runs the consent flow; `callback(true)` is called exactly once when the game may go on.
    void RequestBegin(std::function<void(bool)> callback);

    static PrivacyConsentStatus GetPrivacyConsentStatus();
    static bool IsConsentAccepted();
    static bool IsGDPRAccepted();
    static bool IsCCPAAccepted();
    /// The player opted out (passed to the ads facade's start).
    static bool IsConsentCanceled();
    /// Stores `status` when it is 1 to 4, else Unknown.
    static void ChangePrivacyConsentStatus(int status);
    static void ChangePrivacyConsentStatus(PrivacyConsentStatus status) { ChangePrivacyConsentStatus(static_cast<int>(status)); }
    /// Forgets the consent and quits, so the flow runs again at the next start.
    void RevokeConsent();

    // Popup buttons.
    void OnAcceptGDPRButtonClick();
    void OnAcceptCCPAButtonClick();
    void OnCancelCCPAButtonClick();
    void OnPrivacyButtonClick();

    /// Shows `obj` 0.1 s of real time later (when it still exists).
    void ShowConsentPopup(engine::GameObject* obj);
    /// A consent popup is on screen, or about to be: the flow waits for the player, not the SDK.
    bool ConsentPopupOpen() const;
    /// The start-up stopped waiting (its watchdog): a late SDK answer shows nothing and calls no one.
    void StopWaiting();
    /// Hides `obj` when it exists.
    static void HideConsentRequest(engine::GameObject* obj);

    // Consent SDK listener.
    void onConsentInfoUpdated();
    void onFailedToUpdateConsentInfo(const std::string& error);

    engine::Ref<engine::GameObject> GDPR;
    engine::Ref<engine::GameObject> CCPA;
    std::string privacyURL;
    std::string consentPlayerPref = "Consent_value";
    std::string stackConcentKeyForAndroid;
    std::string stackConcentkeyForApple;
    std::string stackConsentKey;

    /// True once the start-up callback has been answered.
    bool CallbackAnswered() const { return _answered; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Answer();
    engine::Routine ShowAfterDelay(engine::Ref<engine::GameObject> obj);
    void SetStatus(PrivacyConsentStatus status);

    Platform _platform;
    ConsentService* consentManager = nullptr;
    std::function<void(bool)> callback;
    bool _answered = false;
    bool _popupPending = false;  // a popup waits for its 0.1 s delay
    bool _stopped = false;       // start-up gave up waiting for this request
};
