#pragma once
#include <string_view>

/// The new-cars badge settings (remote key "NewCarsConfig"); nothing reads it yet.
struct NewCarsRemoteConf {
    int new_users_sessions = 0;
    int old_users_sessions = 0;
    bool enable = false;

    /// Reads the remote JSON text; members it lacks keep the defaults above, and a text that does
    /// not parse leaves every member at its default (with a warning).
    static NewCarsRemoteConf FromJson(std::string_view text);
};
