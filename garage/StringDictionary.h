#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace KvLib::Store {

/// A small text-to-text dictionary that keeps insertion order.
///
/// Products and currencies serialise themselves into one of these; the order matters because it is
/// the order of the stored-settings writes and of the cloud-save bytes ("Stock" before "Equipped").
class StringDictionary {
public:
    using Entry = std::pair<std::string, std::string>;

    /// Sets `key` to `value`, replacing an existing entry in place (its position is kept).
    void Set(const std::string& key, const std::string& value);
    /// The value of `key`, or nothing.
    std::optional<std::string> Get(const std::string& key) const;
    bool Contains(const std::string& key) const { return Get(key).has_value(); }
    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    const std::vector<Entry>& Entries() const { return _entries; }
    bool operator==(const StringDictionary&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace KvLib::Store
