#pragma once
#include <memory>
#include <string>
#include <vector>

#include "garage/Currency.h"
#include "garage/Product.h"
#include "engine/core/Component.h"

namespace KvLib::Store {

/// The inventory: products that can be owned and equipped, and currency balances.
///
/// Knows nothing of cars or coins; the game's coin store derives from it and fills it. No operation
/// writes to a storage: saving is the caller's step. An absent (null) argument is reported as a
/// false result, never an error.
class Store : public engine::Component {
public:
    using ProductPtr = std::shared_ptr<Product>;
    using CurrencyPtr = std::shared_ptr<Currency>;

    Store() = default;

    std::vector<ProductPtr>& products() { return m_products; }
    const std::vector<ProductPtr>& products() const { return m_products; }
    std::vector<CurrencyPtr>& currencies() { return m_currencies; }
    const std::vector<CurrencyPtr>& currencies() const { return m_currencies; }
    bool initialized() const { return m_initialized; }

    /// Creates the empty lists once; the component runs it at creation.
    void InitializeLists();

    /// Appends the currency (no duplicate check); false when absent.
    bool AddCurrency(const CurrencyPtr& currency);
    /// Appends each present element in order.
    bool AddCurrency(const std::vector<CurrencyPtr>& currencies);
    /// Appends the product (no duplicate check); false when absent.
    bool AddProduct(const ProductPtr& product);
    /// Appends each present element in order.
    bool AddProduct(const std::vector<ProductPtr>& products);
    /// Removes the first product with the same id; whether one was removed.
    bool RemoveProduct(const ProductPtr& product);
    /// The first product with that id, or null.
    ProductPtr FindProduct(const std::string& id) const;
    /// The product with that id when it is of kind T, or null.
    template <class T>
    std::shared_ptr<T> FindProduct(const std::string& id) const {
        return std::dynamic_pointer_cast<T>(FindProduct(id));
    }
    /// The first currency with that id, or null.
    CurrencyPtr FindCurrency(const std::string& id) const;

    /// Adds any quantity (also 0 or negative) to the balance; false when absent.
    bool Give(const CurrencyPtr& currency, float quantity);
    /// Gives to the product with that id, else to the currency with that id; false when neither.
    bool Give(const std::string& id, float quantity);
    /// Adds to the stock; false when absent or the quantity is exactly 0.
    bool Give(const ProductPtr& product, float quantity);
    /// Takes from the stock; false when absent, 0, or above the stock. Unequips at stock <= 0.
    bool Take(const ProductPtr& product, float quantity);
    /// Takes from the balance; false when absent or not enough.
    bool Take(const CurrencyPtr& currency, float quantity);
    /// The currency is present and holds at least `quantity`.
    bool Enough(const CurrencyPtr& currency, float quantity) const;
    /// Present, owned and equipped.
    bool IsEquipped(const ProductPtr& product) const;
    /// Sets the equipped flag; false when absent or not owned.
    bool Equip(const ProductPtr& product);
    /// Clears the equipped flag; false when absent or not equipped.
    bool Unequip(const ProductPtr& product);

protected:
    /// Creates the lists when the component is created.
    void Awake() override { InitializeLists(); }

    std::vector<ProductPtr> m_products;
    std::vector<CurrencyPtr> m_currencies;
    bool m_initialized = false;
};

}  // namespace KvLib::Store
