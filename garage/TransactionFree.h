#pragma once
#include <functional>

#include "garage/Store.h"

namespace KvLib::Store {

/// A grant without payment.
class TransactionFree {
public:
    using ExcecuteDelegate = std::function<void(TransactionFree&, bool)>;

    TransactionFree(float stock, Store::ProductPtr product, bool buyOnce);

    float stock() const { return m_stock; }
    const Store::ProductPtr& product() const { return m_product; }
    bool buyOnce() const { return m_buyOnce; }

    /// Gives `stock` units unless `buyOnce` is set and the product is owned; then calls back.
    bool Excecute(Store& store, const ExcecuteDelegate& callback);

private:
    float m_stock;
    Store::ProductPtr m_product;
    bool m_buyOnce;
};

}  // namespace KvLib::Store
