#pragma once
#include "core/eCurrency.h"

/// An item's price: whole coins in one currency.
class StorePrice {
public:
    StorePrice() = default;
    StorePrice(eCurrency currency, int price) : _currency(currency), _price(price) {}

    eCurrency Currency() const { return _currency; }
    int Price() const { return _price; }

private:
    eCurrency _currency = eCurrency::coin1;
    int _price = 0;
};
