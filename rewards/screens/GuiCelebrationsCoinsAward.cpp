/*
 * Writes one coin amount into the panel's text; the pack type decides which of the two amounts is
 * used and which coin picture follows it.
 */
#include "rewards/screens/GuiCelebrationsCoinsAward.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "rewards/screens/CoinAmountText.h"

void GuiCelebrationsCoinsAward::Reflect(engine::TypeBuilder<GuiCelebrationsCoinsAward>& type) {
    type.Inherit<GuiCelebrations>().Field("_coinText", &GuiCelebrationsCoinsAward::_coinText);
}

void GuiCelebrationsCoinsAward::SetPackCoins(PackType type, int coinsSilver, int coinsGold) {
    engine::Text* text = _coinText.Get();
    if (!text) return;
    // For Gold with 0 silver and 50 gold the text is 50 with sprite 1.
    text->text = type == PackType::Gold ? CoinAmountText::Format(coinsGold, eCurrency::coin2)
                                        : CoinAmountText::Format(coinsSilver, eCurrency::coin1);
}
