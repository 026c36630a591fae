#pragma once
#include "core/CarTypes.h"
#include "core/eCurrency.h"

/// The built-in price of a car, used when the remote price table does not name it.
class CarPrice {
public:
    CarPrice() = default;
    CarPrice(eCar carType, eCurrency currency, int price) : _carType(carType), _currency(currency), _price(price) {}

    eCar CarType() const { return _carType; }
    eCurrency Currency() const { return _currency; }
    int Price() const { return _price; }

private:
    eCar _carType = eCar::carGolf;
    eCurrency _currency = eCurrency::coin1;
    int _price = 0;
};
