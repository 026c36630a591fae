#pragma once
#include <string>

namespace engine {

/// A count kept in the stored settings (sessions, missions completed, videos watched).
class StoredCounter {
public:
    /// Adds one to the stored count of `key` (0 when missing) and returns it. It stays at the
    /// largest int instead of overflowing, so a count read back from a stored value never wraps.
    static int Increment(const std::string& key);
};

}  // namespace engine
