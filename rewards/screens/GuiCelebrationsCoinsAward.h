#pragma once
#include "engine/core/Ref.h"
#include "rewards/screens/GuiCelebrations.h"

namespace engine {
class Text;
}

/// The celebration panel of coins received: the gold amount for a gold celebration, else the silver.
class GuiCelebrationsCoinsAward : public GuiCelebrations {
public:
    static void Reflect(engine::TypeBuilder<GuiCelebrationsCoinsAward>& type);

    void SetPackCoins(PackType type, int coinsSilver, int coinsGold) override;

    engine::Ref<engine::Text> _coinText;
};
