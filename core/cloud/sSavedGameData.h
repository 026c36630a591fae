#pragma once
#include <string>

#include "core/DateTime.h"

/// The saved game being restored: the slot's played time and save date, and the blob's two parts.
struct sSavedGameData {
    TimeSpan PlayedTime{0};
    DateTime LastSavedTime = DateTimeMinValue();
    std::string StoreData;          ///< the coin store's inventory bytes
    std::string ConfigurationData;  ///< the settings bytes
};
