#pragma once
#include "core/CarTypes.h"
#include "garage/Product.h"

/// A paint, spoiler, wheel or exhaust of one car, by its key in the car's customisation catalogue.
class ProductAccesory : public KvLib::Store::Product {
public:
    ProductAccesory(std::string id, std::string name, std::string description, float quantity, eCar carType, int index)
        : Product(std::move(id), std::move(name), std::move(description), quantity), _carType(carType), _index(index) {}

    eCar CarType() const { return _carType; }
    int Index() const { return _index; }

private:
    eCar _carType;
    int _index;
};
