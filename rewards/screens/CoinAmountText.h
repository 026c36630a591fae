#pragma once
#include <string>

#include "core/eCurrency.h"

/// How the reward screens write a coin amount: the number grouped in the interface language's way
/// and the currency's coin picture of the texts' sprite sheet (0 silver, 1 gold) behind it.
class CoinAmountText {
public:
    /// "12,000 <sprite=0>" for 12000 silver coins; `prefix` goes in front of the number ("+ ").
    static std::string Format(int amount, eCurrency currency, const std::string& prefix = {});
};
