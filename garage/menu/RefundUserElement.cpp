/*
 * Fills one refund row from values its caller passes in. SetRefundElement sets the picture and the
 * two texts, then sends each amount through ShowAmount, which formats it with CoinText and
 * switches the label's object on or off. Text labels not set in the scene are skipped.
 */
#include "garage/menu/RefundUserElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/CarPictureImage.h"

void RefundUserElement::Reflect(engine::TypeBuilder<RefundUserElement>& type) {
    type.Field("_carImage", &RefundUserElement::_carImage)
        .Field("_carName", &RefundUserElement::_carName)
        .Field("_textDescription", &RefundUserElement::_textDescription)
        .Field("_silverCoins", &RefundUserElement::_silverCoins)
        .Field("_goldCoins", &RefundUserElement::_goldCoins);
}

std::string RefundUserElement::CoinText(int currencyNumber, int amount) {
    return "<sprite=" + std::to_string(currencyNumber) + "> " + std::to_string(amount);
}

void RefundUserElement::ShowAmount(engine::Text* label, int currencyNumber, int amount) {
    if (!label) return;
    label->text = CoinText(currencyNumber, amount);
    // Set both ways, so a row filled again with a higher amount shows a label that an earlier 0
    // had hidden.
    label->gameObject()->SetActive(amount > 0);
}

void RefundUserElement::SetRefundElement(eCar car, const std::string& name, const std::string& description, int silver,
                                         int gold) {
    CarPictureImage::Show(_carImage.Get(), car);
    if (engine::Text* text = _carName.Get()) text->text = name;
    if (engine::Text* text = _textDescription.Get()) text->text = description;
    // The numbers pick the coin sprite: 0 for silver, 1 for gold, so 50 gold reads "<sprite=1>
    // 50".
    ShowAmount(_silverCoins.Get(), 0, silver);
    ShowAmount(_goldCoins.Get(), 1, gold);
}
