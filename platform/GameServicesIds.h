#pragma once
#include <string>

/// The game-services settings: opaque platform ids and the connection-check address. Build
/// settings (see platform/CMakeLists.txt); release builds pass their own values.
class GameServicesIds {
public:
    /// The best-score leaderboard.
    static std::string Leaderboard();
    /// The public address the connection check reads; empty means "assume connected".
    static std::string ConnectionCheckAddress();
};
