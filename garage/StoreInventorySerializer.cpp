/*
 * Keeps products and currencies in two insertion-ordered lists and converts both to and from one
 * byte string. The write and read helpers run for products first and currencies second, so the
 * order of those calls is part of the format. Reading decodes into local lists and merges them
 * through the setters only once both are complete.
 */
#include "garage/StoreInventorySerializer.h"

#include "garage/BinaryCodec.h"

namespace KvLib::Store {
namespace {

// Replaces the whole dictionary instead of merging keys: putting {a} over {a, b} leaves just {a}.
// The search before the append keeps each id unique in the list.
void Put(StoreInventorySerializer::Entries& entries, const std::string& id, const StringDictionary& data) {
    for (auto& entry : entries) {
        if (entry.first == id) {
            entry.second = data;
            return;
        }
    }
    entries.emplace_back(id, data);
}

// Returns a copy, so a caller that edits the result has to put it back with the matching setter.
std::optional<StringDictionary> Find(const StoreInventorySerializer::Entries& entries, const std::string& id) {
    for (const auto& entry : entries)
        if (entry.first == id) return entry.second;
    return std::nullopt;
}

void WriteEntries(BinaryWriter& writer, const StoreInventorySerializer::Entries& entries) {
    writer.WriteInt32(static_cast<int32_t>(entries.size()));
    for (const auto& [id, data] : entries) {
        writer.WriteString(id);
        writer.WriteInt32(static_cast<int32_t>(data.Count()));
        for (const auto& [key, value] : data.Entries()) {
            writer.WriteString(key);
            writer.WriteString(value);
        }
    }
}

// The smallest encodings: an item is an empty id (1 byte) and a count (4); an entry is two empty
// strings (2). Counts that cannot fit in what is left are refused before anything is reserved.
constexpr size_t kMinItemBytes = 5;
constexpr size_t kMinEntryBytes = 2;

bool ReadEntries(BinaryReader& reader, StoreInventorySerializer::Entries& out) {
    auto count = reader.ReadInt32();
    // Dividing the bytes left, rather than multiplying the count, cannot overflow: with 12 bytes
    // left at most 12 / 5 = 2 items pass. The null test comes first because the later tests
    // dereference the count.
    if (!count || *count < 0 || static_cast<size_t>(*count) > reader.Remaining() / kMinItemBytes) return false;
    for (int32_t i = 0; i < *count; ++i) {
        auto id = reader.ReadString();
        auto entries = reader.ReadInt32();
        if (!id || !entries || *entries < 0 || static_cast<size_t>(*entries) > reader.Remaining() / kMinEntryBytes)
            return false;
        StringDictionary data;
        for (int32_t e = 0; e < *entries; ++e) {
            auto key = reader.ReadString();
            auto value = reader.ReadString();
            if (!key || !value) return false;
            data.Set(*key, *value);  // a repeated key keeps the last value
        }
        out.emplace_back(std::move(*id), std::move(data));
    }
    return true;
}

}  // namespace

void StoreInventorySerializer::SetCurrency(const std::string& id, const StringDictionary& data) { Put(m_currencies, id, data); }
std::optional<StringDictionary> StoreInventorySerializer::GetCurrency(const std::string& id) const { return Find(m_currencies, id); }
void StoreInventorySerializer::SetProduct(const std::string& id, const StringDictionary& data) { Put(m_products, id, data); }
std::optional<StringDictionary> StoreInventorySerializer::GetProduct(const std::string& id) const { return Find(m_products, id); }

void StoreInventorySerializer::Clear() {
    m_products.clear();
    m_currencies.clear();
}

std::string StoreInventorySerializer::SerializeToByteArray() const {
    BinaryWriter writer;
    WriteEntries(writer, m_products);
    WriteEntries(writer, m_currencies);
    return writer.Bytes();
}

bool StoreInventorySerializer::DeserializeFromByteArray(std::string_view bytes) {
    return DeserializeFromByteArray(bytes, 0, bytes.size());
}

bool StoreInventorySerializer::DeserializeFromByteArray(std::string_view bytes, size_t index, size_t count) {
    // Comparing with what is left after index avoids the wrap that index + count could have, and
    // the first test keeps the subtraction from going below zero. With 10 bytes and index 4, count
    // may be at most 6.
    if (index > bytes.size() || count > bytes.size() - index) return false;
    BinaryReader reader(bytes.substr(index, count));
    Entries products, currencies;
    if (!ReadEntries(reader, products) || !ReadEntries(reader, currencies)) return false;
    // This merges: ids missing from the bytes stay, a known id gets the new data in its old place,
    // and of a repeated id the last one wins. Call Clear first to end up with the decoded entries
    // alone.
    for (const auto& [id, data] : products) SetProduct(id, data);
    for (const auto& [id, data] : currencies) SetCurrency(id, data);
    return true;
}

}  // namespace KvLib::Store
