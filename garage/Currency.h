#pragma once
#include <optional>
#include <string>

#include "garage/StringDictionary.h"

namespace KvLib::Store {

/// One balance ("coin1" silver, "coin2" gold in the game).
class Currency {
public:
    Currency(std::string id, float stock, std::string name);
    virtual ~Currency() = default;

    const std::string& id() const { return m_id; }
    void id(std::string value) { m_id = std::move(value); }
    float stock() const { return m_stock; }
    void stock(float value) { m_stock = value; }
    const std::string& name() const { return m_name; }
    void name(std::string value) { m_name = std::move(value); }

    /// {"Stock": balance}.
    virtual StringDictionary Serialize() const;
    /// Takes "Stock" when present and readable; false when there is no dictionary.
    virtual bool Deserialize(const std::optional<StringDictionary>& keys);

protected:
    std::string m_id;
    float m_stock = 0.0f;
    std::string m_name;
};

}  // namespace KvLib::Store
