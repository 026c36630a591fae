/*
 * Runs a category button: becoming selected plays clip and click and then calls the action given
 * by the row's builder, while ShowSelected gives the look alone.
 */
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
    // The base is updated before the action runs, because the item may be gone afterwards. The
    // action is also called through a copy, so it survives the loss of its member.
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

void CategoryItem::ManageFeedback(FeedbackAccesoriesController::FlaggedAccesories flags) {
    ShowBadge(FeedbackAccesoriesController::Has(flags, FeedbackAccesoriesController::FlagOf(_type)));
}
