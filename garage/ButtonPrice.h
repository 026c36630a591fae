#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "garage/ButtonPriceBase.h"

/// The car price on the car-selection menu's buy button, which switches between its enabled and
/// disabled looks.
class ButtonPrice : public ButtonPriceBase {
public:
    /// Shows the price text and the enabled look, then the label object.
    void SetPrice(int quantity, eCurrency coin) override;
    /// Hides the price text.
    void SetInactive() override;
    static void Reflect(engine::TypeBuilder<ButtonPrice>& type);

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::GameObject> _buttonEnabled;
    engine::Ref<engine::GameObject> _buttonDisabled;
};
