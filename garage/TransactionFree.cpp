/*
 * Grants a product through the store without taking any currency, and reports the outcome to both
 * the callback and the caller, even when the grant is skipped.
 */
#include "garage/TransactionFree.h"

namespace KvLib::Store {

TransactionFree::TransactionFree(float stock, Store::ProductPtr product, bool buyOnce)
    : m_stock(stock), m_product(std::move(product)), m_buyOnce(buyOnce) {}

bool TransactionFree::Excecute(Store& store, const ExcecuteDelegate& callback) {
    bool outcome = false;
    if (!(m_buyOnce && m_product && m_product->IsBought())) outcome = store.Give(m_product, m_stock);
    if (callback) callback(*this, outcome);
    return outcome;
}

}  // namespace KvLib::Store
