/*
 * Ties a product to a car, a kit and a level, given at construction and without setters.
 */
#pragma once
#include "core/CarTypes.h"
#include "garage/Product.h"

/// One level of one upgrade kit of one car.
class ProductUpgradeLevel : public KvLib::Store::Product {
public:
    ProductUpgradeLevel(std::string id, std::string name, std::string description, float quantity, eCar carType,
                        eUpgradeIndex index, eUpgradeLevel level)
        : Product(std::move(id), std::move(name), std::move(description), quantity),
          _carType(carType), _index(index), _level(level) {}

    eCar CarType() const { return _carType; }
    eUpgradeIndex Index() const { return _index; }
    eUpgradeLevel Level() const { return _level; }

private:
    // The base class's Serialize and Equals do not use these fields: two levels with the same id
    // count as the same item.
    eCar _carType;
    eUpgradeIndex _index;
    eUpgradeLevel _level;
};
