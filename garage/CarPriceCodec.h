/*
 * Converts a built-in car price to and from JSON. Read checks the types first, then the ranges,
 * and assigns the result last, so a refused document leaves the target as it was.
 */
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "garage/CarPrice.h"

/// A built-in car price in a document: {"car": 0, "currency": 0, "price": 5000} (the `eCar` and
/// `eCurrency` numbers, whole coins). Anything else is refused with the reason.
template <>
struct engine::FieldCodec<CarPrice> {
    static constexpr engine::FieldKind kKind = engine::FieldKind::List;
    static bool Read(CarPrice& out, const nlohmann::json& v, engine::DocumentReader&, std::string& error) {
        // The order matters: `contains` must pass before `[]`, because indexing a const JSON
        // object with a missing key is undefined.
        const bool ok = v.is_object() && v.contains("car") && v["car"].is_number_integer() && v.contains("price") &&
                        v["price"].is_number_integer() && (!v.contains("currency") || v["currency"].is_number_integer());
        if (!ok) {
            error = "expected {\"car\": <car number>, \"currency\": 0 or 1, \"price\": <whole number>}";
            return false;
        }
        // Read as 64-bit so the range check sees the real number: 4294967296 narrowed to int first
        // could pass as car 0. The price limit of 1000000000 also fits an int.
        const long long car = v["car"].get<long long>();
        const long long currency = v.value("currency", 0LL);
        const long long price = v["price"].get<long long>();
        if (car < 0 || car >= kCarCount || currency < 0 || currency > 1 || price < 0 || price > 1000000000LL) {
            error = "car, currency or price out of range";
            return false;
        }
        out = CarPrice(static_cast<eCar>(car), static_cast<eCurrency>(currency), static_cast<int>(price));
        return true;
    }
    static nlohmann::json Write(const CarPrice& p, engine::DocumentWriter&) {
        return {{"car", static_cast<int>(p.CarType())}, {"currency", static_cast<int>(p.Currency())}, {"price", p.Price()}};
    }
};
