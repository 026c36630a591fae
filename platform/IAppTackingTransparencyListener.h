#pragma once

/// Hears the answer of the tracking-permission request. Unregisters itself when destroyed.
class IAppTackingTransparencyListener {
public:
    virtual ~IAppTackingTransparencyListener();

    /// The player's answer (true: tracking allowed).
    virtual void onAppTrackingTransparencyRequestComplete(bool status) = 0;
};
