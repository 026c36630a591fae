#include "garage/TransactionVirtual.h"

namespace KvLib::Store {

TransactionVirtual::TransactionVirtual(float price, float stock, Store::ProductPtr product, Store::CurrencyPtr currency,
                                       bool buyOnce)
    : m_price(price), m_stock(stock), m_product(std::move(product)), m_currency(std::move(currency)), m_buyOnce(buyOnce) {}

bool TransactionVirtual::Excecute(Store& store, const ExcecuteDelegate& callback) {
    bool outcome = false;
    const float cost = m_price * m_stock;
    // A purchase of an absent product or currency simply fails: the store's callers look both up
    // first, but a catalogue that lost an item must not crash a buy button.
    const bool alreadyOwned = m_buyOnce && m_product && m_product->IsBought();
    if (!alreadyOwned && m_product && store.Enough(m_currency, cost) && store.Give(m_product, m_stock))
        outcome = store.Take(m_currency, cost);
    if (callback) callback(*this, outcome);
    return outcome;
}

}  // namespace KvLib::Store
