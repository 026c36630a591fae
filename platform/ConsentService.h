#pragma once
#include <functional>
#include <string>

/// Our stand-in for the consent-management SDK: the four calls the game makes of it, answered from
/// a setting. The default answer is "no dialog needed", so start-up goes straight on.
class ConsentService {
public:
    enum class Answer { Unknown, Yes, No };
    enum class Zone { Unknown, None, GDPR, CCPA };

    /// The configured answer of the next update.
    struct Settings {
        bool failUpdate = false;
        Answer shouldShowDialog = Answer::No;
        Zone zone = Zone::None;
        /// The update never answers (a service that hangs; start-up's watchdog goes on without it).
        bool neverAnswer = false;
    };
    Settings settings;

    /// Asks for fresh consent information; calls exactly one of the two listeners.
    void RequestConsentInfoUpdate(const std::string& appKey, const std::function<void()>& onUpdated,
                                  const std::function<void(const std::string&)>& onFailed);
    /// Whether a consent dialog should be shown, from the last update.
    Answer ShouldShowConsentDialog() const { return _shouldShow; }
    /// The privacy regime of the last update.
    Zone ConsentZone() const { return _zone; }
    /// The key the last update was made with (tests check which platform's key was used).
    const std::string& LastAppKey() const { return _lastKey; }

private:
    Answer _shouldShow = Answer::Unknown;
    Zone _zone = Zone::Unknown;
    std::string _lastKey;
};
