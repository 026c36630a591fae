#pragma once
#include "core/startup/StartupWatchdog.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/IAppTackingTransparencyListener.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

/// The first link of the start-up chain, in the launcher scene: fixes the culture and the one-time
/// date clean-up, starts localisation, asks for consent and the tracking permission, then starts the
/// sign-in and the ads plugin, hands over to the start-up object `_initObj` and destroys itself.
/// Counts start-up steps 1 (language ready) and 2 (tracking answered).
class GameLauncher : public engine::Component, public IAppTackingTransparencyListener {
public:
    static void Reflect(engine::TypeBuilder<GameLauncher>& type);
    ~GameLauncher() override;

    /// The tracking answer (or the watchdog's stand-in for it): continues the chain, once.
    void onAppTrackingTransparencyRequestComplete(bool status) override;

    /// Makes en-US the culture every number and date is formatted and parsed with.
    static void ForceEnUsCulture();
    /// Clears the stored dates of the older releases once per installation ("fixedDateUnity").
    static void FixStoredDatesOnce();

    /// The start-up object to activate (editor reference).
    engine::Ref<engine::GameObject> _initObj;
    /// Real seconds the chain waits for the tracking answer before going on as "not allowed".
    float _trackingTimeout = 10.0f;
    /// Real seconds the chain waits for the consent service (not counting the time a consent popup
    /// is on screen: the player reads it as long as they like) before going on without consent.
    float _consentTimeout = 15.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnLanguageReady();
    void OnConsentAnswered();
    engine::Routine TrackingWatch();
    engine::Routine ConsentWatch();

    StartupWatchdog _trackingWatch{"the tracking-permission request", 10.0f};
    StartupWatchdog _consentWatch{"the consent service", 15.0f};
    bool _consentTimedOut = false;
    bool _enabledOnce = false;
    bool _languageReady = false;
    bool _consentAnswered = false;
    bool _trackingAnswered = false;
};
