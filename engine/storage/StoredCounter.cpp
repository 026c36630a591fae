/*
 * Reads an integer setting through PlayerPrefs, adds one unless it is already INT_MAX, and stores
 * the result.
 */
#include "engine/storage/StoredCounter.h"

#include <climits>

#include "engine/storage/PlayerPrefs.h"

namespace engine {

int StoredCounter::Increment(const std::string& key) {
    const int stored = PlayerPrefs::GetInt(key, 0);
    const int count = stored == INT_MAX ? INT_MAX : stored + 1;
    PlayerPrefs::SetInt(key, count);
    return count;
}

}  // namespace engine
