#pragma once
#include "engine/core/AssetRef.h"
#include "garage/menu/AccesoryItemBase.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine
class UpgradesLevelManage;

/// An upgrade-kit button: its picture, the next level's price, a buy button that always shows and
/// the level panel, which opens while the kit is selected.
class AccesoryItemUpgrades : public AccesoryItemBase {
public:
    static constexpr const char* kSelectClip = "GarageButtonUpgradeSelect";
    static constexpr const char* kUnSelectClip = "GarageButtonUpgradeUnSelect";

    static void Reflect(engine::TypeBuilder<AccesoryItemUpgrades>& type);

    /// The base values; the badge while not bought, affordable and not seen.
    void setValues(int key, StorePrice price, bool bought, const std::string& picture, engine::Color colour) override;
    /// Keeps the bought flag.
    void SetSelectedText(bool equipped, bool bought) override;
    /// The buy button always shows; selection opens the level panel, deselection closes it.
    void SetSelectionImage(bool selected) override;
    /// The badge while the kit is below level 3, costs something, is affordable and not seen.
    void ManageFeedback(FeedbackAccesoriesController::FlaggedAccesories flags) override;

    /// The car whose kit this is (the badge reads its levels).
    void SetCar(eCar car) { _car = car; }
    eUpgradeIndex Kit() const { return static_cast<eUpgradeIndex>(_index); }
    UpgradesLevelManage* LevelPanel() const { return equipUpgrades.Get(); }

    engine::Ref<engine::Animator> _anim;
    engine::Ref<UpgradesLevelManage> equipUpgrades;
    engine::AssetRef<engine::AudioClip> sound;

private:
    bool Seen() const;
    eCar _car = eCar::max;
};
