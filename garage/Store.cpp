/*
 * Keeps products and currencies in two lists and changes their stock in place. Lookups scan from
 * the front, so with duplicate ids the earliest in the list wins. The elements are shared
 * pointers: a change made through Give, Take or Equip is seen by every holder of the same object.
 * Those calls check their arguments before they alter anything, so a false result means the stock
 * or flag is as it was.
 */
#include "garage/Store.h"

#include <algorithm>

namespace KvLib::Store {

void Store::InitializeLists() {
    // Without this check a second call would drop everything added since the first. Products added
    // before the first call are lost to the clears below.
    if (m_initialized) return;
    m_products.clear();
    m_currencies.clear();
    m_initialized = true;
}

bool Store::AddCurrency(const CurrencyPtr& currency) {
    if (!currency) return false;
    m_currencies.push_back(currency);
    return true;
}

bool Store::AddCurrency(const std::vector<CurrencyPtr>& currencies) {
    for (const auto& currency : currencies) AddCurrency(currency);
    return true;
}

bool Store::AddProduct(const ProductPtr& product) {
    if (!product) return false;
    m_products.push_back(product);
    return true;
}

bool Store::AddProduct(const std::vector<ProductPtr>& products) {
    // A null element is skipped and the result is still true, so it does not prove that each
    // element was added.
    for (const auto& product : products) AddProduct(product);
    return true;
}

bool Store::RemoveProduct(const ProductPtr& product) {
    if (!product) return false;
    auto it = std::find_if(m_products.begin(), m_products.end(),
                           [&](const ProductPtr& p) { return p && p->Equals(*product); });
    if (it == m_products.end()) return false;
    m_products.erase(it);
    return true;
}

Store::ProductPtr Store::FindProduct(const std::string& id) const {
    for (const auto& product : m_products)
        if (product && product->id() == id) return product;
    return nullptr;
}

Store::CurrencyPtr Store::FindCurrency(const std::string& id) const {
    for (const auto& currency : m_currencies)
        if (currency && currency->id() == id) return currency;
    return nullptr;
}

bool Store::Give(const CurrencyPtr& currency, float quantity) {
    if (!currency) return false;
    currency->stock(currency->stock() + quantity);
    return true;
}

bool Store::Give(const std::string& id, float quantity) {
    // A product hides a currency with the same id, even when the product then refuses a quantity
    // of 0.
    if (auto product = FindProduct(id)) return Give(product, quantity);
    if (auto currency = FindCurrency(id)) return Give(currency, quantity);
    return false;
}

bool Store::Give(const ProductPtr& product, float quantity) {
    if (!product || quantity == 0.0f) return false;
    product->stock(product->stock() + quantity);
    return true;
}

bool Store::Take(const ProductPtr& product, float quantity) {
    if (!product || quantity == 0.0f || quantity > product->stock()) return false;
    product->stock(product->stock() - quantity);
    // Runs after the subtraction, so it sees what is left: taking 1 from an equipped stock of 1
    // leaves 0 and clears the flag.
    if (product->stock() <= 0.0f && product->equipped()) Unequip(product);
    return true;
}

bool Store::Take(const CurrencyPtr& currency, float quantity) {
    if (!currency || !Enough(currency, quantity)) return false;
    currency->stock(currency->stock() - quantity);
    return true;
}

bool Store::Enough(const CurrencyPtr& currency, float quantity) const {
    // An exact match is enough: 500 from a balance of 500 passes and leaves 0.
    return currency && quantity <= currency->stock();
}

bool Store::IsEquipped(const ProductPtr& product) const {
    // The flag alone is not proof of ownership: setting the stock to 0 directly leaves it on.
    return product && product->stock() > 0.0f && product->equipped();
}

bool Store::Equip(const ProductPtr& product) {
    if (!product || product->stock() <= 0.0f) return false;
    product->equipped(true);
    return true;
}

bool Store::Unequip(const ProductPtr& product) {
    if (!product || !product->equipped()) return false;
    product->equipped(false);
    return true;
}

}  // namespace KvLib::Store
