/*
 * Shows or hides only the price text. SetPrice does not call the base, which would also activate
 * the label's own object.
 */
#include "garage/ButtonPriceAccesory.h"

void ButtonPriceAccesory::SetPrice(int quantity, eCurrency coin) {
    if (auto* text = _text.Get()) {
        text->gameObject()->SetActive(true);
        text->text = PriceText(quantity, coin);
    }
}

void ButtonPriceAccesory::SetInactive() {
    if (auto* text = _text.Get()) text->gameObject()->SetActive(false);
}

void ButtonPriceAccesory::Reflect(engine::TypeBuilder<ButtonPriceAccesory>& type) {
    type.Field("_text", &ButtonPriceAccesory::_text);
}
