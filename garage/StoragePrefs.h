#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "garage/StringDictionary.h"

namespace KvLib::Store {

/// Keeps product and currency dictionaries in the stored-settings store, one key per entry:
/// prefix + separator + id + separator + entry key ("prd" + "carGolf" + "Stock").
class StoragePrefs : public engine::Component {
public:

    /// Stores every entry with a non-empty key and a non-empty value; empty values leave the stored
    /// key as it was.
    virtual void SetCurrency(const std::string& id, const StringDictionary& data);
    /// For each template entry whose key is stored: the stored text, or the template's value when the
    /// stored text is empty. Nothing when no key is stored at all.
    virtual std::optional<StringDictionary> GetCurrency(const std::string& id, const StringDictionary& keysTemplate) const;
    virtual void SetProduct(const std::string& id, const StringDictionary& data);
    virtual std::optional<StringDictionary> GetProduct(const std::string& id, const StringDictionary& keysTemplate) const;
    /// Nothing to read ahead of time; always true.
    virtual bool Read() { return true; }
    /// Flushes the stored settings; always true.
    virtual bool Save();

    std::string BuildProductKey(const std::string& id) const { return m_productPrefix + m_separator + id; }
    std::string BuildCurrencyKey(const std::string& id) const { return m_currencyPrefix + m_separator + id; }
    std::string BuildProductKey(const std::string& id, const std::string& key) const {
        return BuildProductKey(id) + m_separator + key;
    }
    std::string BuildCurrencyKey(const std::string& id, const std::string& key) const {
        return BuildCurrencyKey(id) + m_separator + key;
    }
    std::vector<std::string> BuildProductKey(const std::string& id, const StringDictionary& data) const;
    std::vector<std::string> BuildCurrencyKey(const std::string& id, const StringDictionary& data) const;

private:
    void SetEntries(const std::string& stem, const StringDictionary& data);
    std::optional<StringDictionary> GetEntries(const std::string& stem, const StringDictionary& keysTemplate) const;

    std::string m_productPrefix = "prd";
    std::string m_currencyPrefix = "crry";
    std::string m_separator;
};

}  // namespace KvLib::Store
