#pragma once
#include <functional>
#include <memory>

#include "garage/Store.h"

namespace KvLib::Store {

/// One coin purchase: `stock` units of `product` for `price` each, paid in `exchange`.
class TransactionVirtual {
public:
    /// Called once with the outcome, before `Excecute` returns.
    using ExcecuteDelegate = std::function<void(TransactionVirtual&, bool)>;

    TransactionVirtual(float price, float stock, Store::ProductPtr product, Store::CurrencyPtr currency, bool buyOnce);

    float price() const { return m_price; }
    float stock() const { return m_stock; }
    const Store::ProductPtr& product() const { return m_product; }
    const Store::CurrencyPtr& exchange() const { return m_currency; }
    bool buyOnce() const { return m_buyOnce; }

    /// Runs the purchase against `store` and reports the outcome to `callback` (which may be empty).
    /// Gives the product first, then takes the coins; a failed purchase changes nothing.
    bool Excecute(Store& store, const ExcecuteDelegate& callback);

private:
    float m_price;
    float m_stock;
    Store::ProductPtr m_product;
    Store::CurrencyPtr m_currency;
    bool m_buyOnce;
};

}  // namespace KvLib::Store
