/*
 * Drives an accessory button whose price text is restyled on selection. SetSelectionImage compares
 * the requested state with the stored one, so the font step, animation and sound run only on a
 * change, and then lets the base store the new state.
 */
#include "garage/menu/AccesoryItemGeneric.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "garage/ButtonPriceAccesory.h"

void AccesoryItemGeneric::Reflect(engine::TypeBuilder<AccesoryItemGeneric>& type) {
    type.Inherit<AccesoryItemBase>()
        .Field("_anim", &AccesoryItemGeneric::_anim)
        .Field("_selected", &AccesoryItemGeneric::_selected)
        .Field("_getGift", &AccesoryItemGeneric::_getGift)
        .Field("giftedItem", &AccesoryItemGeneric::giftedItem)
        .Field("sound", &AccesoryItemGeneric::sound)
        .Field("_accesoryType", &AccesoryItemGeneric::_accesoryType);
}

// Gives null when there is no label or it is not a ButtonPriceAccesory; callers then skip the text
// styling.
engine::Text* AccesoryItemGeneric::PriceText() const {
    auto* label = dynamic_cast<ButtonPriceAccesory*>(_price.Get());
    return label ? label->_text.Get() : nullptr;
}

void AccesoryItemGeneric::Start() {
    // The resting colour, before any selection changed it.
    if (!_textCol)
        if (engine::Text* text = PriceText()) _textCol = text->color;
}

void AccesoryItemGeneric::ShowGiftMarks(bool shown) {
    Show(_getGift, shown);
    Show(giftedItem, shown);
}

void AccesoryItemGeneric::SetSelectedText(bool equipped, bool bought) {
    _isBuyed = bought;
    if (equipped) GiftSelected();
    Show(_selected, equipped);
    if (ButtonPriceBase* label = _price.Get()) label->gameObject()->SetActive(!bought);
}

void AccesoryItemGeneric::SetSelectionImage(bool selected) {
    const bool was = _isSelected;
    // Sits outside the change test, so a call after the item was bought hides the buy button even
    // though it was selected already.
    Show(_btnBuy, selected && !_isBuyed);
    engine::Text* text = PriceText();
    // Covers a selection that arrives before Start, which would otherwise find the text already
    // black and keep that as the resting colour.
    if (text && !_textCol) _textCol = text->color;
    if (selected && !was) {
        if (text) {
            // A relative step that must be undone exactly once: size 20 becomes 21 and goes back
            // to 20. Without the change test, repeated calls would keep growing the text.
            text->fontSize += 1;
            text->color = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
        }
        if (engine::Animator* anim = _anim.Get()) anim->Play(kSelectClip);
        PlayClick(sound);
        MarkSeen(_accesoryType, _index, FeedbackAccesoriesController::NoUpgrades);
    } else if (!selected && was) {
        if (text) {
            text->fontSize -= 1;
            if (_textCol) text->color = *_textCol;
        }
        if (engine::Animator* anim = _anim.Get()) anim->Play(kUnSelectClip);
    }
    AccesoryItemBase::SetSelectionImage(selected);
}

void AccesoryItemGeneric::ManageFeedback(FeedbackAccesoriesController::FlaggedAccesories flags) {
    (void)flags;
    // Worked out afresh from the price, the stock and the seen record, so the flags passed in are
    // not needed.
    ShowBadge(AccesoryBadgeDue(_accesoryType));
}
