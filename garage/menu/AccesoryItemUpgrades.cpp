/*
 * Drives an upgrade-kit button: selecting it plays a clip, opens the level panel and marks the kit
 * as seen, and deselecting it closes the panel. The kit number is the item's `_index`, and the
 * seen marks and the level lookup both use it, so a wrong index shows another kit's badge.
 */
#include "garage/menu/AccesoryItemUpgrades.h"

#include "core/LevelUpgradeResolve.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "garage/menu/UpgradesLevelManage.h"

void AccesoryItemUpgrades::Reflect(engine::TypeBuilder<AccesoryItemUpgrades>& type) {
    type.Inherit<AccesoryItemBase>()
        .Field("_anim", &AccesoryItemUpgrades::_anim)
        .Field("equipUpgrades", &AccesoryItemUpgrades::equipUpgrades)
        .Field("sound", &AccesoryItemUpgrades::sound);
}

void AccesoryItemUpgrades::setValues(int key, StorePrice price, bool bought, const std::string& picture, engine::Color colour) {
    // The base call comes first because the badge test reads the item's members, not the
    // arguments.
    AccesoryItemBase::setValues(key, price, bought, picture, colour);
    ShowBadge(!_isBuyed && Affordable() && !Seen());
}

bool AccesoryItemUpgrades::Seen() const {
    return FeedbackAccesoriesController::IsFeedbackPressed(eAccesory::upgradeKit, 0, Kit());
}

void AccesoryItemUpgrades::SetSelectedText(bool equipped, bool bought) {
    (void)equipped;
    _isBuyed = bought;
}

void AccesoryItemUpgrades::SetSelectionImage(bool selected) {
    // The earlier state is read before the base call, so clips, click and panel react only to a
    // change.
    const bool was = _isSelected;
    Show(_btnBuy, true);
    engine::GameObject* panel = equipUpgrades.Get() ? equipUpgrades.Get()->gameObject() : nullptr;
    if (selected && !was) {
        if (engine::Animator* anim = _anim.Get()) anim->Play(kSelectClip);
        if (panel) panel->SetActive(true);
        PlayClick(sound);
        MarkSeen(eAccesory::upgradeKit, 0, Kit());
    } else if (!selected && was) {
        if (engine::Animator* anim = _anim.Get()) anim->Play(kUnSelectClip);
        if (panel) panel->SetActive(false);
    }
    AccesoryItemBase::SetSelectionImage(selected);
}

void AccesoryItemUpgrades::ManageFeedback(FeedbackAccesoriesController::FlaggedAccesories flags) {
    (void)flags;
    // `_car` starts as eCar::max, meaning no car was set; the test stops there, so no level is
    // looked up and no badge shows.
    const bool below = _car != eCar::max && LevelUpgradeResolve::GetMaxLevel(_car, Kit()) < eUpgradeLevel::Level3;
    ShowBadge(below && _storePrice.Price() > 0 && Affordable() && !Seen());
}
