/*
 * Answers a consent update from its settings before the call returns, or stays silent when
 * neverAnswer is set.
 */
#include "platform/ConsentService.h"

void ConsentService::RequestConsentInfoUpdate(const std::string& appKey, const std::function<void()>& onUpdated,
                                              const std::function<void(const std::string&)>& onFailed) {
    _lastKey = appKey;
    if (settings.neverAnswer) return;
    if (settings.failUpdate) {
        if (onFailed) onFailed("consent information could not be updated");
        return;
    }
    // Stored before onUpdated runs, so the listener can read the new answers; a failed update
    // keeps the earlier ones.
    _shouldShow = settings.shouldShowDialog;
    _zone = settings.zone;
    if (onUpdated) onUpdated();
}
