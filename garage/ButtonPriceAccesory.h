#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "garage/ButtonPriceBase.h"

/// The price on a garage item.
class ButtonPriceAccesory : public ButtonPriceBase {
public:
    /// Shows the price text (the label object itself is left as it is).
    void SetPrice(int quantity, eCurrency coin) override;
    /// Hides the price text.
    void SetInactive() override;
    static void Reflect(engine::TypeBuilder<ButtonPriceAccesory>& type);

    engine::Ref<engine::Text> _text;
};
