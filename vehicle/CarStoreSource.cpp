/*
 * Extracts the store's view of the cars from parsed template documents. Install hands ReadRegistry
 * to MyStore; ReadRegistry loads the registered templates and passes each to ReadCar, which takes
 * the accessories from one component and the upgrade kits from another. A missing component or
 * field gives an empty list, while a template without a car type is left out.
 */
#include "vehicle/CarStoreSource.h"

#include <nlohmann/json.hpp>

#include "core/PrefabsList.h"
#include "engine/core/DocumentReader.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateNode.h"
#include "garage/MyStore.h"
#include "vehicle/CarUpgrade.h"

namespace {

std::vector<StorePrice> Prices(const nlohmann::json& record) {
    std::vector<StorePrice> out;
    // Missing and unreadable prices look the same to the caller: an empty list.
    if (!record.contains("_storePrices")) return out;
    engine::DocumentReader reader("car template");
    std::string error;
    // A template that passed loading has well-formed prices; a bad one simply has none here.
    if (!engine::FieldCodec<std::vector<StorePrice>>::Read(out, record["_storePrices"], reader, error)) out.clear();
    return out;
}

std::vector<StoreCarData::Item> Items(const engine::TemplateComponent* catalogue, const char* field) {
    std::vector<StoreCarData::Item> out;
    if (catalogue == nullptr || !catalogue->fields.contains(field) || !catalogue->fields[field].is_array()) return out;
    for (const nlohmann::json& record : catalogue->fields[field]) {
        // Skipped entries shift the ones after them, so an item is identified by its key and not
        // by its position; a record without a key gets 0.
        if (!record.is_object()) continue;
        StoreCarData::Item item;
        item.key = record.value("key", 0);
        item.prices = Prices(record);
        out.push_back(std::move(item));
    }
    return out;
}

}  // namespace

std::optional<StoreCarData> CarStoreSource::ReadCar(const engine::Template& carTemplate) {
    const std::optional<eCar> type = PrefabsList::CarTypeOf(carTemplate);
    if (!type) return std::nullopt;
    StoreCarData car;
    car.carType = *type;
    const engine::TemplateNode& root = carTemplate.root();
    // Items accepts a null catalogue, so a car without this component is still listed, with no
    // accessories.
    const engine::TemplateComponent* catalogue = root.FindComponent("CarAccesories");
    car.paints = Items(catalogue, "_paints");
    car.spoilers = Items(catalogue, "_spoilers");
    car.exhausts = Items(catalogue, "_exhausts");
    const bool detailed = catalogue && catalogue->fields.value("_detailedWheels", false);
    // Just one of the two wheel lists is read, and a missing flag selects the plain one.
    car.wheels = Items(catalogue, detailed ? "_wheelsGO" : "_wheels");
    if (const engine::TemplateComponent* upgrades = root.FindComponent("CarUpgrades");
        upgrades && upgrades->fields.contains("_upgrades") && upgrades->fields["_upgrades"].is_array()) {
        engine::DocumentReader reader("car template");
        for (const nlohmann::json& record : upgrades->fields["_upgrades"]) {
            CarUpgrade kit;
            std::string error;
            // An unreadable kit is dropped alone; the ones after it are still read.
            if (!engine::FieldCodec<CarUpgrade>::Read(kit, record, reader, error)) continue;
            car.upgradeKits.push_back({kit._upgradeIndex, kit._storePrices});
        }
    }
    return car;
}

std::vector<StoreCarData> CarStoreSource::ReadRegistry() {
    std::vector<StoreCarData> cars;
    PrefabsList* registry = PrefabsList::Instance();
    if (registry == nullptr) return cars;
    for (const engine::TemplateRef& ref : registry->getAllCars()) {
        // Empty, unloadable and typeless entries are skipped, so an index here need not match the
        // registry's.
        if (ref.empty()) continue;
        auto loaded = engine::Template::Load(ref.path);
        if (!loaded) continue;
        if (auto car = ReadCar(*loaded)) cars.push_back(std::move(*car));
    }
    return cars;
}

// Passes the function itself, so templates are read when it is called.
void CarStoreSource::Install() { MyStore::SetCarSource(&CarStoreSource::ReadRegistry); }
