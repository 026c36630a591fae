#pragma once
#include <string_view>

/// The local-notification gate settings (remote key "notification_settings").
struct NotificationRemoteValues {
    bool enable_ios_notification = true;
    bool enable_android_notification = true;
    int cant_missions = 0;
    int cant_sessions = 0;

    /// Reads the remote JSON text; members it lacks keep the defaults above, and a text that does
    /// not parse leaves every member at its default (with a warning).
    static NotificationRemoteValues FromJson(std::string_view text);
};
