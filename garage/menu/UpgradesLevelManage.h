#pragma once
#include <vector>

#include "core/CarTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

/// The level panel of an upgrade-kit item: "LVL" and the equipped level, one bar per level, and
/// buttons that step the equipped level among the levels the player owns.
class UpgradesLevelManage : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UpgradesLevelManage>& type);

    /// Shows the equipped level of `kit` on `car`.
    void Init(eCar car, eUpgradeIndex kit);
    /// Equips the highest owned level (after a level was bought).
    void EquipMaxLevel();
    /// Steps the equipped level up / down; nothing (and nothing stored) past the owned range.
    void EquipNextLevel();
    void EquipPreviousLevel();
    /// Dims the step labels that cannot step further.
    void buttonAlpha();
    /// Shows the first `ActualLevel` bars.
    void UpdateBars();
    /// True for 0 <= level <= the highest owned level.
    bool CheckLevel(int level) const;

    engine::Ref<engine::Text> btnleft;
    engine::Ref<engine::Text> btnRight;
    engine::Ref<engine::Text> LVL;
    std::vector<engine::Ref<engine::GameObject>> barsOn;
    eUpgradeLevel ActualLevel = eUpgradeLevel::BaseLevel;

private:
    void Equip(int level);
    void Refresh();

    eUpgradeIndex _index = eUpgradeIndex::UpgradeSpeed;
    eCar _carType = eCar::max;
};
