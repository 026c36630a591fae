/*
 * Adds an eCar, set at construction, to a product; stock, equipped flag, id comparison and text
 * form come from the base class.
 */
#pragma once
#include "core/CarTypes.h"
#include "garage/Product.h"

/// A car the player can own.
class ProductCar : public KvLib::Store::Product {
public:
    ProductCar(std::string id, std::string name, std::string description, float quantity, eCar carType)
        : Product(std::move(id), std::move(name), std::move(description), quantity), _carType(carType) {}

    eCar CarType() const { return _carType; }

private:
    eCar _carType;
};
