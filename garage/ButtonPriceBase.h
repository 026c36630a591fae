#pragma once
#include <string>

#include "core/eCurrency.h"
#include "engine/core/Component.h"

/// A price label: an amount of coins behind the picture of its currency, on a buy button.
class ButtonPriceBase : public engine::Component {
public:
    /// Shows the label's own object.
    virtual void SetPrice(int quantity, eCurrency coin);
    /// Hides what the label shows; nothing in the base.
    virtual void SetInactive() {}

    /// The rich text of a price: the currency's coin sprite (0 silver, 1 gold) and the amount with
    /// the interface language's digit grouping.
    static std::string PriceText(int quantity, eCurrency coin);
};
