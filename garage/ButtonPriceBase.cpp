/*
 * Shows the label's object and builds the price text the derived labels share; the base ignores
 * the amount.
 */
#include "garage/ButtonPriceBase.h"

#include "core/Configuration.h"

void ButtonPriceBase::SetPrice(int, eCurrency) {
    if (gameObject()) gameObject()->SetActive(true);
}

std::string ButtonPriceBase::PriceText(int quantity, eCurrency coin) {
    return "<sprite=" + std::to_string(static_cast<int>(coin)) + ">" + Configuration::NumberToString(quantity, 0);
}
