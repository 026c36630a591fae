/*
 * Writes product and currency dictionaries to PlayerPrefs, one string per entry, and reads them
 * back. The product and currency methods differ only in the key stem they build; SetEntries and
 * GetEntries do the work for both. The setters do not call Save, so the caller does that after its
 * last write.
 */
#include "garage/StoragePrefs.h"

#include "engine/storage/PlayerPrefs.h"

namespace KvLib::Store {

void StoragePrefs::SetEntries(const std::string& stem, const StringDictionary& data) {
    for (const auto& [key, value] : data.Entries())
        if (!key.empty() && !value.empty()) engine::PlayerPrefs::SetString(stem + m_separator + key, value);
}

std::optional<StringDictionary> StoragePrefs::GetEntries(const std::string& stem, const StringDictionary& keysTemplate) const {
    StringDictionary result;
    for (const auto& [key, fallback] : keysTemplate.Entries()) {
        if (key.empty()) continue;
        const std::string full = stem + m_separator + key;
        // An absent key is left out, not filled from the template, so Product::Deserialize keeps
        // the field's current value.
        if (!engine::PlayerPrefs::HasKey(full)) continue;
        const std::string stored = engine::PlayerPrefs::GetString(full);
        // With a template of Stock "0" and Equipped "False" and only Stock stored, as "3", the
        // result holds just Stock "3"; had Stock been stored as empty text, it would hold "0".
        result.Set(key, stored.empty() ? fallback : stored);
    }
    if (result.Empty()) return std::nullopt;
    return result;
}

void StoragePrefs::SetCurrency(const std::string& id, const StringDictionary& data) { SetEntries(BuildCurrencyKey(id), data); }

std::optional<StringDictionary> StoragePrefs::GetCurrency(const std::string& id, const StringDictionary& keysTemplate) const {
    return GetEntries(BuildCurrencyKey(id), keysTemplate);
}

void StoragePrefs::SetProduct(const std::string& id, const StringDictionary& data) { SetEntries(BuildProductKey(id), data); }

std::optional<StringDictionary> StoragePrefs::GetProduct(const std::string& id, const StringDictionary& keysTemplate) const {
    return GetEntries(BuildProductKey(id), keysTemplate);
}

bool StoragePrefs::Save() {
    engine::PlayerPrefs::Save();
    return true;
}

// Builds names only and reads no storage. Values are ignored, so a key is listed even when
// SetEntries would skip its empty value.
std::vector<std::string> StoragePrefs::BuildProductKey(const std::string& id, const StringDictionary& data) const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : data.Entries())
        if (!key.empty()) keys.push_back(BuildProductKey(id, key));
    return keys;
}

std::vector<std::string> StoragePrefs::BuildCurrencyKey(const std::string& id, const StringDictionary& data) const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : data.Entries())
        if (!key.empty()) keys.push_back(BuildCurrencyKey(id, key));
    return keys;
}

}  // namespace KvLib::Store
