/*
 * Passes the registry's list straight through and keeps no copy.
 */
#include "garage/menu/CarInformationSource.h"

#include "core/PrefabsList.h"

const CarInformationList& CarInformationSource::Info() {
    if (PrefabsList* registry = PrefabsList::Instance()) return registry->InfoCars();
    // Static, because the returned reference must outlive this call.
    static const CarInformationList empty;
    return empty;
}

void CarInformationSource::Reset() {
    if (PrefabsList* registry = PrefabsList::Instance()) registry->ResetInfoCars();
}
