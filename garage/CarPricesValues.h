#pragma once
#include "core/CarTypes.h"
#include "core/eCurrency.h"
#include "garage/CarPrice.h"

/// One entry of the car price table: a car's price in a currency, after the remote multiplier.
class CarPricesValues {
public:
    CarPricesValues() = default;
    explicit CarPricesValues(const CarPrice& price)
        : car_type(price.CarType()), currency_type(price.Currency()), price(static_cast<float>(price.Price())) {}

    eCar Car_type() const { return car_type; }
    eCurrency Currency_type() const { return currency_type; }
    float Price() const { return price; }

    // The member names are the JSON keys of the remote table.
    eCar car_type = eCar::carGolf;
    eCurrency currency_type = eCurrency::coin1;
    float price = 0.0f;
};
