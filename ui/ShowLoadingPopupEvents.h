#pragma once
#include <functional>
#include <vector>

/// The loading overlay's two static events: the cloud popups and the connection submenus raise
/// them around a transfer; the open settings screen shows and hides its overlay.
class ShowLoadingPopupEvents {
public:
    using Handler = std::function<void()>;
    using Handle = int;

    static Handle AddShowListener(Handler handler);
    static Handle AddHideListener(Handler handler);
    /// Removes a listener added by either call (unknown handles are ignored).
    static void RemoveListener(Handle handle);
    static void OnShowLoadingPopup();
    static void OnHideLoadingPopup();
};
