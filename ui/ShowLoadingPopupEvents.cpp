/*
 * Keeps show and hide listeners in one list, told apart by a flag, and calls the matching ones in
 * the order they were added.
 */
#include "ui/ShowLoadingPopupEvents.h"

#include <algorithm>

namespace {

struct Listener {
    ShowLoadingPopupEvents::Handle handle;
    bool show;
    ShowLoadingPopupEvents::Handler handler;
};

// Built on first use, so a listener can be added even during static initialisation.
std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

ShowLoadingPopupEvents::Handle Add(bool show, ShowLoadingPopupEvents::Handler handler) {
    static ShowLoadingPopupEvents::Handle next = 0;
    // Both kinds draw from one counter that starts at 1, which lets RemoveListener find an entry
    // by its handle alone.
    Listeners().push_back({++next, show, std::move(handler)});
    return next;
}

void Raise(bool show) {
    // A copy: a listener may remove itself (its screen closes) while it is told.
    const std::vector<Listener> listeners = Listeners();
    // A listener removed during this round is still called from the copy; one added now waits for
    // the next event.
    for (const Listener& l : listeners)
        if (l.show == show && l.handler) l.handler();
}

}  // namespace

ShowLoadingPopupEvents::Handle ShowLoadingPopupEvents::AddShowListener(Handler handler) { return Add(true, std::move(handler)); }
ShowLoadingPopupEvents::Handle ShowLoadingPopupEvents::AddHideListener(Handler handler) { return Add(false, std::move(handler)); }

void ShowLoadingPopupEvents::RemoveListener(Handle handle) {
    std::erase_if(Listeners(), [handle](const Listener& l) { return l.handle == handle; });
}

void ShowLoadingPopupEvents::OnShowLoadingPopup() { Raise(true); }
void ShowLoadingPopupEvents::OnHideLoadingPopup() { Raise(false); }
