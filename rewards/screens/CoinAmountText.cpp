/*
 * Joins prefix, grouped number and sprite tag; a currency other than coin2 gets sprite 0.
 */
#include "rewards/screens/CoinAmountText.h"

#include "core/Configuration.h"

std::string CoinAmountText::Format(int amount, eCurrency currency, const std::string& prefix) {
    return prefix + Configuration::NumberToString(amount, 0) + (currency == eCurrency::coin2 ? " <sprite=1>" : " <sprite=0>");
}
