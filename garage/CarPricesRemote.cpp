/*
 * Builds the car price table from remote JSON and built-in prices. FromJson filters the remote
 * list into a table, and the first GetValue builds the lookup map from it, filling the gaps
 * through CreateKey. Since GetValue builds only once, built-in prices have to be set before the
 * first lookup. A car with neither a usable remote entry nor a built-in price simply has no value.
 */
#include "garage/CarPricesRemote.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/Logger.h"
#include "engine/core/JsonReader.h"
#include "platform/RemoteConfigManager.h"
#include "platform/RemoteJsonReader.h"

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void Warn(const std::string& message) { Logger::LogMessage("CarPricesRemote", message, logType::warning); }

}  // namespace

CarPricesRemote CarPricesRemote::FromJson(std::string_view text) {
    CarPricesRemote table;
    // A remote value: size and depth are bounded before a tree is built (each entry is re-read below).
    std::optional<nlohmann::json> parsed = engine::JsonReader::Parse(RemoteJsonReader::StripTrailingCommas(text),
                                                                     "car_prices_values", nullptr,
                                                                     {.maxBytes = 1u << 20, .maxDepth = 32});
    // A failed parse becomes a JSON null, so it takes the same exit as valid text that is not an
    // object.
    const nlohmann::json root = parsed ? std::move(*parsed) : nlohmann::json();
    if (!root.is_object()) {
        Warn("car_prices_values is not a JSON object; every car keeps its built-in price");
        return table;
    }
    const nlohmann::json* list = nullptr;
    // The loop does not stop at a match: if the key appears in several letter cases, the last one
    // in iteration order is used.
    for (auto it = root.begin(); it != root.end(); ++it)
        if (EqualsIgnoreCase(it.key(), "list_car_prices")) list = &it.value();
    if (!list || !list->is_array()) return table;

    for (const auto& element : *list) {
        // Each element is turned back into text so that the remote reader can open it on its own;
        // one bad entry then costs only itself.
        auto reader = RemoteJsonReader::Open(element.is_object() ? element.dump() : std::string("null"), "CarPricesValues");
        if (!reader) continue;
        CarPricesValues entry;
        // The enums are read through plain ints so that an unknown number can be rejected before
        // it is cast.
        int car = static_cast<int>(entry.car_type);
        int currency = static_cast<int>(entry.currency_type);
        reader->Read("car_type", car);
        reader->Read("currency_type", currency);
        reader->Read("price", entry.price);
        if (!IsValidCar(car)) {
            Warn(fmt::format("car price entry for unknown car {} ignored", car));
            continue;
        }
        entry.car_type = static_cast<eCar>(car);
        if (currency != static_cast<int>(eCurrency::coin1) && currency != static_cast<int>(eCurrency::coin2)) {
            // Not a coin price: the car is left out of the table altogether.
            table._excludedCars.push_back(entry.car_type);
            continue;
        }
        entry.currency_type = static_cast<eCurrency>(currency);
        // A negative price would pay the player for buying the car.
        if (!std::isfinite(entry.price) || entry.price < 0.0f) {
            Warn(fmt::format("car price entry for car {} has an unusable price; built-in price kept", car));
            continue;
        }
        // The first usable entry for a car wins. Entries skipped above are not in the list, so a
        // bad one does not block a good one after it.
        const bool duplicate = std::any_of(table.list_car_prices.begin(), table.list_car_prices.end(),
                                           [&](const CarPricesValues& e) { return e.car_type == entry.car_type; });
        if (duplicate) {
            Warn(fmt::format("second car price entry for car {} ignored", car));
            continue;
        }
        table.list_car_prices.push_back(entry);
    }
    return table;
}

CarPricesRemote CarPricesRemote::FromRemoteConfig() {
    return FromJson(RemoteConfigManager::GetValueString("car_prices_values"));
}

float CarPricesRemote::ReadMultiplier() {
    const std::string text = RemoteConfigManager::GetValueString("CarPriceMultiplier");
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "1.5" gives 1.5, while "1,5" stops at the comma and falls
    // back to 1. Zero is accepted.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0f) {
        Warn("CarPriceMultiplier \"" + text + "\" is not a usable number; 1 is used");
        return 1.0f;
    }
    return value;
}

void CarPricesRemote::BuildDictionary() {
    const float multiplier = ReadMultiplier();
    _normalCarsValues.clear();
    for (auto& entry : list_car_prices) {
        // With a multiplier of 0.5, a remote price of 5000 becomes 2500 here, in the list as well
        // as in the map.
        entry.price *= multiplier;
        _normalCarsValues.emplace(entry.car_type, entry);
    }
    // Runs after the remote entries are in, so a built-in price only fills a car that is still
    // absent.
    for (int car = 0; car < kCarCount; ++car) {
        const auto type = static_cast<eCar>(car);
        if (!_normalCarsValues.count(type)) CreateKey(type);
    }
    _built = true;
}

void CarPricesRemote::CreateKey(eCar car) {
    // An excluded car must not fall back to its built-in price, or it would be on sale for coins
    // again.
    if (std::find(_excludedCars.begin(), _excludedCars.end(), car) != _excludedCars.end()) return;
    auto builtIn = std::find_if(_builtInPrices.begin(), _builtInPrices.end(),
                                [&](const CarPrice& p) { return p.CarType() == car; });
    if (builtIn == _builtInPrices.end()) return;
    // Scales a copy, so `_builtInPrices` keeps the unscaled amounts.
    CarPricesValues entry(*builtIn);
    entry.price *= ReadMultiplier();
    _normalCarsValues.emplace(car, entry);
}

// Returns a copy, so callers cannot change the table through it.
std::optional<CarPricesValues> CarPricesRemote::GetValue(eCar car) {
    if (!_built) BuildDictionary();
    auto it = _normalCarsValues.find(car);
    if (it == _normalCarsValues.end()) return std::nullopt;
    return it->second;
}
