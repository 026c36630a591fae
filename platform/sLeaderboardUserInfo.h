#pragma once
#include <cstdint>
#include <string>

/// One leaderboard row as the leaderboard screen shows it.
struct sLeaderboardUserInfo {
    std::string name;
    std::int64_t points = 0;
    std::string image;  // the player's picture asset; empty when the platform has none
    int rank = 0;
    int key = 0;
};
