#pragma once
#include "core/eCurrency.h"

/// A reward inside the referral settings: an amount in a currency.
struct RewardSettings {
    RewardSettings() = default;
    RewardSettings(int quantity, eCurrency type) : quantity(quantity), type(type) {}

    int quantity = 0;
    eCurrency type = eCurrency::coin1;
};
