/*
 * Fills the free pack's panel in two independent steps, one for the car and one for the coins, so
 * neither needs the other to have run first.
 */
#include "rewards/screens/GuiCelebrationsFreePack.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/Text.h"
#include "rewards/screens/CelebratedCar.h"
#include "rewards/screens/CoinAmountText.h"

void GuiCelebrationsFreePack::Reflect(engine::TypeBuilder<GuiCelebrationsFreePack>& type) {
    type.Inherit<GuiCelebrations>()
        .Field("_goldText", &GuiCelebrationsFreePack::_goldText)
        .Field("_silverText", &GuiCelebrationsFreePack::_silverText)
        .Field("_singleCarImage", &GuiCelebrationsFreePack::_singleCarImage)
        .Field("_carName", &GuiCelebrationsFreePack::_carName);
}

void GuiCelebrationsFreePack::SetPackCars(const std::vector<std::string>& cars, PackType type) {
    (void)type;
    // An empty result skips the call, and the template's picture and name remain.
    if (const std::optional<eCar> car = CelebratedCar::First(cars))
        CelebratedCar::Show(*car, _singleCarImage.Get(), _carName.Get());
}

// Amounts are appended, not assigned: a gold text holding "+ " becomes "+ 50" with the gold
// picture for 50 coins. The result therefore builds on whatever the text held before the call.
void GuiCelebrationsFreePack::SetPackCoins(PackType type, int coinsSilver, int coinsGold) {
    (void)type;
    // The template's own prefix stays in front of each amount.
    if (engine::Text* gold = _goldText.Get()) gold->text += CoinAmountText::Format(coinsGold, eCurrency::coin2);
    if (engine::Text* silver = _silverText.Get()) silver->text += CoinAmountText::Format(coinsSilver, eCurrency::coin1);
}
