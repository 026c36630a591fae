/*
 * Stores a balance as text under one key and reads it back. The id and name are not written, so
 * they have to come from the constructor or the setters.
 */
#include "garage/Currency.h"

#include "garage/StockText.h"

namespace KvLib::Store {

Currency::Currency(std::string id, float stock, std::string name)
    : m_id(std::move(id)), m_stock(stock), m_name(std::move(name)) {}

StringDictionary Currency::Serialize() const {
    StringDictionary keys;
    keys.Set("Stock", StockText::Write(m_stock));
    return keys;
}

bool Currency::Deserialize(const std::optional<StringDictionary>& keys) {
    if (!keys) return false;
    // A missing or unreadable balance keeps the current one and still counts as success.
    if (auto text = keys->Get("Stock"))
        if (auto value = StockText::Read(*text)) m_stock = *value;
    return true;
}

}  // namespace KvLib::Store
