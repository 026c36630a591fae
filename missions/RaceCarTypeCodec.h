/*
 * Converts a race opponent between JSON and RaceCarType. Read checks every value before it writes
 * any, so a refused entry leaves the output untouched and only fills in the error; Write stores
 * the car by name, not by number.
 */
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "core/CarTypes.h"
#include "engine/core/FieldCodec.h"
#include "missions/IRaceMission.h"

/// A race opponent in a mission template: {"_carType": "carGolf", "_upgrade": 0, "_piant": 2} (the
/// car by name or `eCar` number, the upgrade flags and the paint key). Anything else is refused.
template <>
struct engine::FieldCodec<RaceCarType> {
    static constexpr engine::FieldKind kKind = engine::FieldKind::List;
    static bool Read(RaceCarType& out, const nlohmann::json& v, engine::DocumentReader&, std::string& error) {
        if (!v.is_object() || !v.contains("_carType")) {
            error = "expected {\"_carType\": <car>, \"_upgrade\": <flags>, \"_piant\": <paint key>}";
            return false;
        }
        // -1 means not found yet; it also ends the name search at the first match and makes an
        // unknown name or a wrong type fail the range check below.
        long long car = -1;
        const nlohmann::json& type = v["_carType"];
        if (type.is_number_integer()) car = type.get<long long>();
        else if (type.is_string())
            for (int i = 0; i < kCarCount && car < 0; ++i)
                if (eCarName(static_cast<eCar>(i)) == type.get<std::string>()) car = i;
        if (car < 0 || car >= kCarCount) {
            error = "unknown car " + type.dump();
            return false;
        }
        // Both keys may be left out and then count as 0.
        const nlohmann::json upgrade = v.value("_upgrade", nlohmann::json(0));
        const nlohmann::json paint = v.value("_piant", nlohmann::json(0));
        // The type tests come first, so the number is read only from an integer. Paint keys from 0
        // to 1000 pass.
        if (!upgrade.is_number_integer() || !paint.is_number_integer() || paint.get<long long>() < 0 ||
            paint.get<long long>() > 1000) {
            error = "_upgrade and _piant must be small whole numbers";
            return false;
        }
        out.car = static_cast<eCar>(car);
        out.upgrades = static_cast<int>(upgrade.get<long long>());
        out.paint = static_cast<int>(paint.get<long long>());
        return true;
    }
    static nlohmann::json Write(const RaceCarType& r, engine::DocumentWriter&) {
        return {{"_carType", eCarName(r.car)}, {"_upgrade", r.upgrades}, {"_piant", r.paint}};
    }
};
