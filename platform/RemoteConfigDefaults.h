#pragma once
#include <map>
#include <string>

#include "platform/RemoteValue.h"

/// The built-in value of every remote-configuration key the game ships with. They are handed to the
/// service as its defaults and answer every read before the first fetch has finished, so the game
/// runs unchanged without the service. Keys are exact and case-sensitive.
class RemoteConfigDefaults {
public:
    /// All built-in defaults, built once.
    static const std::map<std::string, RemoteValue>& All();
};
