/*
 * Picks the item list for an accessory kind and returns it by reference, with one shared empty
 * list as the fallback.
 */
#include "garage/StoreCarData.h"

const std::vector<StoreCarData::Item>& StoreCarData::ItemsOf(eAccesory kind) const {
    static const std::vector<Item> kNone;
    switch (kind) {
        case eAccesory::paint: return paints;
        case eAccesory::spoiler: return spoilers;
        case eAccesory::wheel: return wheels;
        case eAccesory::exhaust: return exhausts;
        default: return kNone;
    }
}
