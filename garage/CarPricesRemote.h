#pragma once
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "garage/CarPrice.h"
#include "garage/CarPricesValues.h"

/// The car price table: the remote "car_prices_values" list, every other car at its built-in price,
/// all scaled by the remote "CarPriceMultiplier".
class CarPricesRemote {
public:
    /// Reads the table from remote JSON text. Text that is not a JSON object, or entries that are
    /// unusable (a car outside the catalogue, a negative price, a second entry for the same car), are
    /// left out with a warning, so those cars fall back to their built-in price.
    static CarPricesRemote FromJson(std::string_view text);
    /// The table as remote configuration gives it now.
    static CarPricesRemote FromRemoteConfig();
    /// "CarPriceMultiplier" read culture-independently; 1 when it is not a finite number >= 0.
    static float ReadMultiplier();

    /// Built-in prices of the cars the remote list does not name (the store's, by default).
    void SetBuiltInPrices(std::vector<CarPrice> prices) { _builtInPrices = std::move(prices); }

    /// Scales the remote entries by the multiplier (once: the entries change in place) and adds a
    /// built-in entry for every other car.
    void BuildDictionary();
    /// Adds the built-in price of `car`, scaled; nothing when the car has none.
    void CreateKey(eCar car);
    /// The car's entry, building the table first when needed; nothing when no price is known.
    std::optional<CarPricesValues> GetValue(eCar car);

    const std::vector<CarPricesValues>& List_car_prices() const { return list_car_prices; }
    const std::map<eCar, CarPricesValues>& NormalCarsValues() const { return _normalCarsValues; }

private:
    std::vector<CarPricesValues> list_car_prices;
    std::vector<eCar> _excludedCars;  // named with a currency that is not a coin: no price at all
    std::map<eCar, CarPricesValues> _normalCarsValues;
    std::vector<CarPrice> _builtInPrices;
    bool _built = false;
};
