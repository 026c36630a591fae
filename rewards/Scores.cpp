/*
 * Adds to or raises the stored totals directly, with an absent key counting as 0.
 */
#include "rewards/Scores.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/storage/PlayerPrefs.h"

namespace {

// The sum is made in 64 bits and then clamped: 2147483000 + 1000 gives 2147484000, which is stored
// as 2147483647.
void Add(const std::string& key, int amount) {
    const std::int64_t sum = std::int64_t{engine::PlayerPrefs::GetInt(key, 0)} + amount;
    engine::PlayerPrefs::SetInt(key, static_cast<int>(std::clamp<std::int64_t>(
                                         sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

}  // namespace

void Scores::reportScore(int pScore) { Add("Score", pScore); }

void Scores::reportDistance(int pScore) { Add("Distance", pScore); }

void Scores::reportBestdrift(int pScore) {
    // An equal drift writes nothing, and neither does a negative first report, as the absent value
    // reads as 0.
    if (engine::PlayerPrefs::GetInt("Bestdrift", 0) < pScore) engine::PlayerPrefs::SetInt("Bestdrift", pScore);
}

int Scores::getScore() const { return engine::PlayerPrefs::GetInt("Score", 0); }

int Scores::getDistance() const { return engine::PlayerPrefs::GetInt("Distance", 0); }

int Scores::getBestdrift() const { return engine::PlayerPrefs::GetInt("Bestdrift", 0); }
