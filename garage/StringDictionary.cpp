/*
 * Keeps the pairs in a vector searched from the front, so a lookup takes linear time, and Set
 * overwrites before it appends, which keeps every key unique.
 */
#include "garage/StringDictionary.h"

namespace KvLib::Store {

void StringDictionary::Set(const std::string& key, const std::string& value) {
    for (auto& entry : _entries) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    _entries.emplace_back(key, value);
}

std::optional<std::string> StringDictionary::Get(const std::string& key) const {
    for (const auto& entry : _entries)
        if (entry.first == key) return entry.second;
    return std::nullopt;
}

}  // namespace KvLib::Store
