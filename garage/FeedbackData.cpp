/*
 * Turns the seen-item records into compact JSON and back. Writing nests cars, kinds and items, and
 * reading walks the same three levels, checking each number's range before it becomes an
 * enumeration. One `ok` flag runs through the reading helpers, and once it drops the whole
 * document is refused, so a caller never gets a half-read set.
 */
#include "garage/FeedbackData.h"

#include <climits>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::ordered_json;

// A list under `key`: absent reads as empty; anything but an array refuses the document.
const ordered_json* ListAt(const ordered_json& object, const char* key, bool& ok) {
    if (!object.is_object()) {
        ok = false;
        return nullptr;
    }
    // Null comes back both for an absent list and for a refused one, so callers must test `ok`
    // before they take null as empty. A non-null result points into the parsed document and lives
    // only as long as it does.
    auto at = object.find(key);
    if (at == object.end()) return nullptr;
    if (!at->is_array()) ok = false;
    return ok ? &*at : nullptr;
}

// An integer under `key` within [low, high]; absent gives `fallback`.
int IntAt(const ordered_json& object, const char* key, int fallback, int low, int high, bool& ok) {
    auto at = object.find(key);
    if (at == object.end()) return fallback;
    if (!at->is_number_integer()) {
        ok = false;
        return fallback;
    }
    // The value is compared while still wide: 4294967297 is refused here, where a direct cast to
    // int could have turned it into 1.
    const auto value = at->get<long long>();
    if (value < low || value > high) {
        ok = false;
        return fallback;
    }
    return static_cast<int>(value);
}

}  // namespace

std::string FeedbackData::ToJson() const {
    // Starting from an explicit array makes an empty set come out as {"data":[]}; a default JSON
    // value would be written as null, which `ListAt` refuses.
    ordered_json cars = ordered_json::array();
    for (const CarFeedbackData& car : data) {
        ordered_json kinds = ordered_json::array();
        for (const AccesoryFeedbackData& kind : car.data) {
            ordered_json items = ordered_json::array();
            for (const AccesoryItem& item : kind._accesoryItems)
                items.push_back({{"key", item.key}, {"_upgradeIndex", static_cast<int>(item._upgradeIndex)}});
            kinds.push_back({{"_accesoryType", static_cast<int>(kind._accesoryType)}, {"_accesoryItems", items}});
        }
        cars.push_back({{"_carType", static_cast<int>(car._carType)}, {"data", kinds}});
    }
    return ordered_json{{"data", cars}}.dump();
}

std::optional<FeedbackData> FeedbackData::FromJson(std::string_view text) {
    const ordered_json root = ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    bool ok = true;
    FeedbackData out;
    const ordered_json* cars = ListAt(root, "data", ok);
    if (!ok) return std::nullopt;
    if (cars == nullptr) return out;
    for (const ordered_json& carJson : *cars) {
        const ordered_json* kinds = ListAt(carJson, "data", ok);
        CarFeedbackData car(static_cast<eCar>(IntAt(carJson, "_carType", 0, 0, kCarCount - 1, ok)));
        // Covers both calls above. For an entry that is not an object, `find` in `IntAt` gives
        // end() and the fallback, and the flag dropped by `ListAt` refuses the document here.
        if (!ok) return std::nullopt;
        if (kinds)
            for (const ordered_json& kindJson : *kinds) {
                const ordered_json* items = ListAt(kindJson, "_accesoryItems", ok);
                AccesoryFeedbackData kind(static_cast<eAccesory>(
                    IntAt(kindJson, "_accesoryType", static_cast<int>(eAccesory::none), 0, 5, ok)));
                if (!ok) return std::nullopt;
                if (items)
                    for (const ordered_json& itemJson : *items) {
                        if (!itemJson.is_object()) return std::nullopt;
                        const int key = IntAt(itemJson, "key", 0, INT_MIN, INT_MAX, ok);
                        const int kit = IntAt(itemJson, "_upgradeIndex", 0, 0, 15, ok);
                        if (!ok) return std::nullopt;
                        kind._accesoryItems.emplace_back(key, static_cast<eUpgradeIndex>(kit));
                    }
                car.data.push_back(std::move(kind));
            }
        out.data.push_back(std::move(car));
    }
    return out;
}
