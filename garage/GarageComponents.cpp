/*
 * Binds six component types to name strings in the engine's type registry. The strings are
 * separate literals, so renaming a class does not change the name a document must use, and
 * changing a string does.
 */
#include "garage/GarageComponents.h"

#include "engine/core/TypeRegistry.h"
#include "garage/ButtonPrice.h"
#include "garage/ButtonPriceAccesory.h"
#include "garage/MyStore.h"
#include "garage/StoragePrefs.h"
#include "garage/StoreInventorySerializer.h"

void GarageComponents::Register() {
    using namespace KvLib::Store;
    engine::TypeRegistry::Register<StoragePrefs>("StoragePrefs");
    engine::TypeRegistry::Register<StoreInventorySerializer>("StoreInventorySerializer");
    engine::TypeRegistry::Register<MyStore>("MyStore");
    engine::TypeRegistry::Register<ButtonPriceBase>("ButtonPriceBase");
    engine::TypeRegistry::Register<ButtonPrice>("ButtonPrice");
    engine::TypeRegistry::Register<ButtonPriceAccesory>("ButtonPriceAccesory");
}
