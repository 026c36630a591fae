#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The base of the celebration popup's panels: each panel shows one kind of reward and names the
/// animator trigger of its intro. The show operations do nothing here; each panel fills in what it
/// shows.
class GuiCelebrations : public engine::Component {
public:
    /// The kind of reward celebrated, which chooses the panel.
    enum class PackType : std::int32_t {
        Pack0 = 0, Pack1, Pack2, Pack3,
        CarAward = 4,
        Pack5, Pack6,
        Gold = 7,
        Silver = 8,
        Pack9, Pack10, Pack11, Pack12,
        FreePack = 13,
        Pack14, Pack15, Pack16,
    };

    static void Reflect(engine::TypeBuilder<GuiCelebrations>& type);

    /// The cars received, each an eCar number as text.
    virtual void SetPackCars(const std::vector<std::string>& cars, PackType type);
    /// The silver and gold coins received.
    virtual void SetPackCoins(PackType type, int coinsSilver, int coinsGold);
    virtual void SetPack(PackType type);
    virtual void SetTitle(int offerId);

    /// The animator trigger that plays this panel's intro.
    std::string introTrigger;

protected:
    /// The panel's sound plays only while the player has the sound on.
    void Awake() override;
};
