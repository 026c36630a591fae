#pragma once

/// The player's privacy consent, stored as its number under "Consent_value".
enum class PrivacyConsentStatus : int {
    Unknown = 0,
    GDPR_accepted = 1,
    CCPA_accepted = 2,
    CCPA_not_accepted = 3,
    Unnecessary = 4,
};
