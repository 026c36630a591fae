/*
 * Looks up the coins for the button's currency once, at Start, and writes them on its label.
 */
#include "rewards/screens/ButtonRewardedMenu.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/render/TextMesh.h"
#include "rewards/screens/RewardedCoins.h"

void ButtonRewardedMenu::Reflect(engine::TypeBuilder<ButtonRewardedMenu>& type) {
    type.Field("_currencyType", &ButtonRewardedMenu::_currencyType).Field("_textCoins", &ButtonRewardedMenu::_textCoins);
}

void ButtonRewardedMenu::Start() {
    _coinsToReward = RewardedCoins::For(_currencyType);
    // An amount of 50 shows as "+50". Without a label the amount is still kept for CoinsToReward.
    if (engine::TextMesh* text = _textCoins.Get()) text->SetText("+" + std::to_string(_coinsToReward));
}
