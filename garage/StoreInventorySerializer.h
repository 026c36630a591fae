#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "garage/StringDictionary.h"

namespace KvLib::Store {

/// Packs the dictionaries of owned products and currencies into the inventory bytes of the cloud
/// save, and reads them back.
///
/// Layout (little-endian): int32 product count, then per product its id, int32 entry count and the
/// key/value strings; then the currencies the same way. Entries keep the order they were put in.
class StoreInventorySerializer : public engine::Component {
public:
    using Entries = std::vector<std::pair<std::string, StringDictionary>>;

    /// Puts (or replaces, keeping its place) the entry of a currency.
    void SetCurrency(const std::string& id, const StringDictionary& data);
    std::optional<StringDictionary> GetCurrency(const std::string& id) const;
    /// Puts (or replaces, keeping its place) the entry of a product.
    void SetProduct(const std::string& id, const StringDictionary& data);
    std::optional<StringDictionary> GetProduct(const std::string& id) const;

    const Entries& products() const { return m_products; }
    const Entries& currencies() const { return m_currencies; }
    void Clear();

    /// The bytes of both lists.
    std::string SerializeToByteArray() const;
    /// Reads the bytes and adds every entry. The whole slice is decoded first: bytes that end early,
    /// hold a negative count or a length past the end change nothing and give false.
    bool DeserializeFromByteArray(std::string_view bytes);
    bool DeserializeFromByteArray(std::string_view bytes, size_t index, size_t count);

private:
    Entries m_products;
    Entries m_currencies;
};

}  // namespace KvLib::Store
