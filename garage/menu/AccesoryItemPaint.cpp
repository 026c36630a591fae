/*
 * Drives a paint button that shows either a plain colour or a picture with a letter. setValues
 * puts it in the colour form, so a race or distortion paint needs SetPaintType called afterwards.
 * The selection code has no change test, so calling it again with the same state refreshes the
 * price, the buy button and the equipped mark.
 */
#include "garage/menu/AccesoryItemPaint.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "garage/ButtonPriceBase.h"

void AccesoryItemPaint::Reflect(engine::TypeBuilder<AccesoryItemPaint>& type) {
    type.Inherit<AccesoryItemBase>()
        .Field("_selected", &AccesoryItemPaint::_selected)
        .Field("_getGift", &AccesoryItemPaint::_getGift)
        .Field("giftedItem", &AccesoryItemPaint::giftedItem)
        .Field("racePaint", &AccesoryItemPaint::racePaint)
        .Field("DistorsionPaint", &AccesoryItemPaint::DistorsionPaint)
        .Field("_textCustomPaint", &AccesoryItemPaint::_textCustomPaint)
        .Field("sound", &AccesoryItemPaint::sound)
        .Method("SoundClick", &AccesoryItemPaint::SoundClick);
}

void AccesoryItemPaint::setValues(int key, StorePrice price, bool bought, const std::string& picture, engine::Color colour) {
    AccesoryItemBase::setValues(key, price, bought, picture, colour);
    SetPaintType(PaintType::Color, colour);
}

void AccesoryItemPaint::SetPaintType(PaintType paintType, engine::Color colour) {
    engine::UiImage* image = _itemImage.Get();
    engine::Text* letter = _textCustomPaint.Get();
    // Null stands for the plain colour form, which has no picture of its own.
    const engine::AssetRef<engine::Texture>* picture = paintType == PaintType::Distorsion ? &DistorsionPaint
                                                       : paintType == PaintType::Race     ? &racePaint
                                                                                          : nullptr;
    if (picture) {
        SetPicture(image, *picture);
        // Replaces the colour that setValues or an earlier plain paint left on the image.
        if (image) image->color = engine::Color::White();
        if (letter) letter->text = paintType == PaintType::Distorsion ? "A" : "R";
        return;
    }
    if (image) image->color = colour;
    if (letter) letter->text.clear();
}

void AccesoryItemPaint::ShowGiftMarks(bool shown) {
    Show(_getGift, shown);
    Show(giftedItem, shown);
}

// Apart from using up a gift, nothing visible changes here; the new bought flag reaches the price,
// the buy button and the mark with the next SetSelectionImage call.
void AccesoryItemPaint::SetSelectedText(bool equipped, bool bought) {
    _isBuyed = bought;
    if (equipped) GiftSelected();
}

void AccesoryItemPaint::SetSelectionImage(bool selected) {
    if (selected) {
        // The bought flag decides between two sets: an unbought paint shows its price and buy
        // button, a bought one shows `_selected` instead. Selecting again after a purchase swaps
        // them.
        Show(_btnBuy, !_isBuyed);
        if (ButtonPriceBase* label = _price.Get()) {
            label->gameObject()->SetActive(!_isBuyed);
            if (_isBuyed) label->SetInactive();
            else label->SetPrice(_storePrice.Price(), _storePrice.Currency());
        }
        Show(_selected, _isBuyed);
        MarkSeen(eAccesory::paint, _index, FeedbackAccesoriesController::NoUpgrades);
    } else {
        // The price label is left as the last selection set it.
        Show(_btnBuy, false);
        Show(_selected, false);
    }
    AccesoryItemBase::SetSelectionImage(selected);
}

// Selecting a paint plays nothing by itself; the click is a separate method that Reflect registers
// by name.
void AccesoryItemPaint::SoundClick() { PlayClick(sound); }

void AccesoryItemPaint::ManageFeedback(FeedbackAccesoriesController::FlaggedAccesories flags) {
    (void)flags;
    ShowBadge(AccesoryBadgeDue(eAccesory::paint));
}
