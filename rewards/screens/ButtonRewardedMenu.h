#pragma once
#include "core/eCurrency.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
template <class T> class TypeBuilder;
}  // namespace engine

/// The label of one menu coin offer: "+" and the coins its video pays, with the currency's coin.
class ButtonRewardedMenu : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ButtonRewardedMenu>& type);

    int CoinsToReward() const { return _coinsToReward; }

    eCurrency _currencyType = eCurrency::coin1;
    engine::Ref<engine::TextMesh> _textCoins;

protected:
    void Start() override;

private:
    int _coinsToReward = 0;
};
