/*
 * Steps and shows the equipped level of one upgrade kit. Init chooses the car and kit and reads
 * the stored level; the step methods test the new level with CheckLevel and pass it to Equip,
 * which stores it and redraws the text and bars. Until Init names a car, `_carType` is `eCar::max`
 * and no step or store happens.
 */
#include "garage/menu/UpgradesLevelManage.h"

#include "core/Configuration.h"
#include "core/LevelUpgradeResolve.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

void UpgradesLevelManage::Reflect(engine::TypeBuilder<UpgradesLevelManage>& type) {
    type.Field("btnleft", &UpgradesLevelManage::btnleft)
        .Field("btnRight", &UpgradesLevelManage::btnRight)
        .Field("LVL", &UpgradesLevelManage::LVL)
        .Field("barsOn", &UpgradesLevelManage::barsOn)
        .Method("EquipNextLevel", &UpgradesLevelManage::EquipNextLevel)
        .Method("EquipPreviousLevel", &UpgradesLevelManage::EquipPreviousLevel)
        .Method("buttonAlpha", &UpgradesLevelManage::buttonAlpha);
}

void UpgradesLevelManage::Init(eCar car, eUpgradeIndex kit) {
    _carType = car;
    _index = kit;
    ActualLevel = LevelUpgradeResolve::GetLevelEquipped(car, kit);
    Refresh();
}

void UpgradesLevelManage::Refresh() {
    if (auto* text = LVL.Get()) text->text = Configuration::FillLanguageValue("lbl_level_number", std::to_string(static_cast<int>(ActualLevel)));
    UpdateBars();
}

void UpgradesLevelManage::UpdateBars() {
    const int shown = static_cast<int>(ActualLevel);
    // Level 2 lights bars 0 and 1; level 0 lights none.
    for (std::size_t i = 0; i < barsOn.size(); ++i)
        if (engine::GameObject* bar = barsOn[i].Get()) bar->SetActive(static_cast<int>(i) < shown);
}

bool UpgradesLevelManage::CheckLevel(int level) const {
    if (_carType == eCar::max) return false;
    return level >= 0 && level <= static_cast<int>(LevelUpgradeResolve::GetMaxLevel(_carType, _index));
}

// Does no range check of its own: callers pass a level that CheckLevel accepted or the highest
// owned one.
void UpgradesLevelManage::Equip(int level) {
    ActualLevel = static_cast<eUpgradeLevel>(level);
    LevelUpgradeResolve::SaveLevelEquipped(_carType, _index, ActualLevel);
    Refresh();
}

void UpgradesLevelManage::EquipNextLevel() {
    const int level = static_cast<int>(ActualLevel) + 1;
    if (CheckLevel(level)) Equip(level);
}

void UpgradesLevelManage::EquipPreviousLevel() {
    const int level = static_cast<int>(ActualLevel) - 1;
    if (CheckLevel(level)) Equip(level);
}

void UpgradesLevelManage::EquipMaxLevel() {
    if (_carType == eCar::max) return;
    Equip(static_cast<int>(LevelUpgradeResolve::GetMaxLevel(_carType, _index)));
}

void UpgradesLevelManage::buttonAlpha() {
    const int level = static_cast<int>(ActualLevel);
    // Without a car the owned level counts as 0, so at level 0 both labels are dimmed. With 3
    // levels owned, level 2 leaves both bright and level 3 dims only the right one.
    const int owned = _carType == eCar::max ? 0 : static_cast<int>(LevelUpgradeResolve::GetMaxLevel(_carType, _index));
    if (auto* up = btnRight.Get()) up->color.a = level < owned ? 1.0f : 0.5f;
    if (auto* down = btnleft.Get()) down->color.a = level <= 0 ? 0.5f : 1.0f;
}
