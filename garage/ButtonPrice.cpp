/*
 * Switches the buy button to its enabled look and fills in the price. Each reference may be unset
 * and is then skipped. The base call comes last, so the label's own object is shown once its
 * contents are ready.
 */
#include "garage/ButtonPrice.h"

void ButtonPrice::SetPrice(int quantity, eCurrency coin) {
    if (auto* text = _text.Get()) {
        text->gameObject()->SetActive(true);
        text->text = PriceText(quantity, coin);
    }
    if (auto* enabled = _buttonEnabled.Get()) enabled->SetActive(true);
    if (auto* disabled = _buttonDisabled.Get()) disabled->SetActive(false);
    ButtonPriceBase::SetPrice(quantity, coin);
}

void ButtonPrice::SetInactive() {
    if (auto* text = _text.Get()) text->gameObject()->SetActive(false);
}

void ButtonPrice::Reflect(engine::TypeBuilder<ButtonPrice>& type) {
    type.Field("_text", &ButtonPrice::_text);
    type.Field("_buttonEnabled", &ButtonPrice::_buttonEnabled);
    type.Field("_buttonDisabled", &ButtonPrice::_buttonDisabled);
}
