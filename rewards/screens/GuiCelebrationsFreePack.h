#pragma once
#include "engine/core/Ref.h"
#include "rewards/screens/GuiCelebrations.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

/// The celebration panel of the free pack: its car, and its gold and silver amounts written behind
/// the texts' own prefixes.
class GuiCelebrationsFreePack : public GuiCelebrations {
public:
    static void Reflect(engine::TypeBuilder<GuiCelebrationsFreePack>& type);

    void SetPackCars(const std::vector<std::string>& cars, PackType type) override;
    void SetPackCoins(PackType type, int coinsSilver, int coinsGold) override;

    engine::Ref<engine::Text> _goldText;
    engine::Ref<engine::Text> _silverText;
    engine::Ref<engine::UiImage> _singleCarImage;
    engine::Ref<engine::Text> _carName;
};
