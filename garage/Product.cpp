/*
 * Turns a product's stock and equipped flag into text entries and back, so the keys Serialize
 * writes must match those Deserialize looks up.
 */
#include "garage/Product.h"

#include "garage/StockText.h"

namespace KvLib::Store {

Product::Product(std::string id, std::string name, std::string description, float quantity)
    : m_id(std::move(id)), m_name(std::move(name)), m_description(std::move(description)), m_stock(quantity) {}

StringDictionary Product::Serialize() const {
    StringDictionary keys;
    keys.Set("Stock", StockText::Write(m_stock));
    keys.Set("Equipped", StockText::WriteBool(m_equipped));
    return keys;
}

bool Product::Deserialize(const std::optional<StringDictionary>& keys) {
    if (!keys) return false;
    if (auto text = keys->Get("Stock"))
        if (auto value = StockText::Read(*text)) m_stock = *value;
    if (auto text = keys->Get("Equipped"))
        if (auto value = StockText::ReadBool(*text)) m_equipped = *value;
    // True even when neither entry could be read: the result tells that a dictionary was there,
    // not that a field changed.
    return true;
}

}  // namespace KvLib::Store
