#include "garage/menu/CategoryItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"

void CategoryItem::Reflect(engine::TypeBuilder<CategoryItem>& type) {
    type.Inherit<AccesoryItemBase>()
        .Field("_anim", &CategoryItem::_anim)
        .Field("_type", &CategoryItem::_type)
        .Field("sound", &CategoryItem::sound);
}

void CategoryItem::SetSelectionImage(bool selected) {
    const bool was = _isSelected;
    AccesoryItemBase::SetSelectionImage(selected);
    if (selected && !was) {
        if (engine::Animator* anim = _anim.Get()) anim->Play(kSelectClip);
        PlayClick(sound);
        // The action may rebuild the row: nothing of this item is touched after it.
        if (auto go = _goCategory) go();
    } else if (!selected && was) {
        if (engine::Animator* anim = _anim.Get()) anim->Play(kUnSelectClip);
    }
}

void CategoryItem::ShowSelected() {
    if (engine::Animator* anim = _anim.Get()) anim->Play(kSelectClip);
    AccesoryItemBase::SetSelectionImage(true);
}

int CategoryItem::FlagOf(eAccesory kind) {
    switch (kind) {
        case eAccesory::paint: return 1;
        case eAccesory::spoiler: return 2;
        case eAccesory::exhaust: return 4;
        case eAccesory::wheel: return 8;
        case eAccesory::upgradeKit: return 16;
        default: return 0;
    }
}

void CategoryItem::ManageFeedback(int flags) { ShowBadge((flags & FlagOf(_type)) != 0); }
