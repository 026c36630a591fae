#pragma once
#include "garage/CarInformationList.h"

/// The car information list the menus show: one entry per car template of the registry, named by the
/// template's controller (`_carName`). The cars have no rendered pictures yet, so `_render` is empty.
class CarInformationSource {
public:
    /// The list, read from the registry's car templates on first use (empty without a registry).
    static const CarInformationList& Info();
    /// Forgets the list, so the next Info reads the registry again (tests, a new registry).
    static void Reset();
};
