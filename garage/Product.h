#pragma once
#include <functional>
#include <optional>
#include <string>

#include "garage/StringDictionary.h"

namespace KvLib::Store {

/// One thing the player can own: a stock (owned when above 0) and an equipped flag.
///
/// Products are compared by id: two objects with the same id stand for the same item, which is how
/// the cloud restore and the coin compensation address stored products.
class Product {
public:
    Product(std::string id, std::string name, std::string description, float quantity);
    virtual ~Product() = default;

    const std::string& id() const { return m_id; }
    void id(std::string value) { m_id = std::move(value); }
    const std::string& name() const { return m_name; }
    void name(std::string value) { m_name = std::move(value); }
    const std::string& description() const { return m_description; }
    void description(std::string value) { m_description = std::move(value); }
    float stock() const { return m_stock; }
    void stock(float value) { m_stock = value; }
    bool equipped() const { return m_equipped; }
    void equipped(bool value) { m_equipped = value; }

    /// Same id (ordinal comparison).
    virtual bool Equals(const Product& other) const { return m_id == other.m_id; }
    /// Hash of the id, so equal products hash alike.
    virtual size_t GetHashCode() const { return std::hash<std::string>{}(m_id); }
    /// Owned: stock above 0.
    virtual bool IsBought() const { return m_stock > 0.0f; }
    /// {"Stock": stock, "Equipped": "True"/"False"} in that order.
    virtual StringDictionary Serialize() const;
    /// Takes "Stock" and "Equipped" when present (a missing or unreadable entry keeps the field);
    /// false when there is no dictionary at all.
    virtual bool Deserialize(const std::optional<StringDictionary>& keys);

protected:
    std::string m_id;
    std::string m_name;
    std::string m_description;
    float m_stock = 0.0f;
    bool m_equipped = false;
};

}  // namespace KvLib::Store
