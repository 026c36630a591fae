/*
 * Holds the state and helpers that the garage's item buttons share: key, price, bought and gift
 * flags, and the badge. setValues has to come first, because the affordability, badge and gift
 * steps read the key and price it stores; it also registers the item with the badge controller
 * until OnDestroy. Derived items build their own selection and badge behaviour from the protected
 * helpers.
 */
#include "garage/menu/AccesoryItemBase.h"

#include "core/PrefabsList.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "garage/ButtonPriceBase.h"
#include "garage/GiftManager.h"
#include "garage/MyStore.h"
#include "ui/SoundManager.h"

void AccesoryItemBase::Reflect(engine::TypeBuilder<AccesoryItemBase>& type) {
    type.Field("_price", &AccesoryItemBase::_price)
        .Field("_selectionImage", &AccesoryItemBase::_selectionImage)
        .Field("_itemImage", &AccesoryItemBase::_itemImage)
        .Field("_btnBuy", &AccesoryItemBase::_btnBuy)
        .Field("_feedbackItem", &AccesoryItemBase::_feedbackItem);
}

void AccesoryItemBase::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void AccesoryItemBase::setValues(int key, StorePrice price, bool bought, const std::string& picture, engine::Color colour) {
    (void)colour;
    _index = key;
    _storePrice = price;
    _isBuyed = bought;
    if (ButtonPriceBase* label = _price.Get()) {
        if (bought) label->SetInactive();
        else label->SetPrice(price.Price(), price.Currency());
    }
    const PrefabsList* registry = PrefabsList::Instance();
    const PrefabsList::Picture found = registry ? registry->GetAccesoryImage(picture) : PrefabsList::Picture{};
    if (!found.empty()) SetPicture(_itemImage.Get(), found);
    FeedbackAccesoriesController::AddListener(this);
    // ManageFeedback is virtual and an override judges the badge from the key, price and bought
    // flag, so these are stored before this call.
    ManageFeedback(FeedbackAccesoriesController::Flags());
}

// The controller was handed this object's own pointer, so the item must leave its list before it
// is gone.
void AccesoryItemBase::OnDestroy() { FeedbackAccesoriesController::RemoveListener(this); }

void AccesoryItemBase::SetPicture(engine::UiImage* image, const engine::AssetRef<engine::Texture>& path) {
    if (!image || path.empty()) return;
    auto sprite = engine::Sprite::FromTexture(path.Load());
    // A failed load returns here and keeps the present sprite.
    if (!sprite) return;
    // Named by its path, as a template names it, so a copy of the button (the tutorial's) loads it too.
    sprite->name = path.path;
    image->sprite = std::move(sprite);
}

void AccesoryItemBase::SetSelectedText(bool equipped, bool bought) {
    (void)equipped;
    _isBuyed = bought;
}

void AccesoryItemBase::SetSelectionImage(bool selected) {
    Show(_selectionImage, selected);
    _isSelected = selected;
}

void AccesoryItemBase::ManageFeedback(FeedbackAccesoriesController::FlaggedAccesories flags) { (void)flags; }

// Clearing the flag first makes a repeated call do nothing. The stored entry is found by the car
// and kind that GiftValuesLoad kept plus the item's key, so setValues must have set the key by
// then.
void AccesoryItemBase::GiftSelected() {
    if (!_isGift) return;
    _isGift = false;
    ShowGiftMarks(false);
    GiftManager::Instance().DeleteGiftInPreferences(carGift, accesoryGift, _index);
}

void AccesoryItemBase::GiftValuesLoad(eCar car, eAccesory kind) {
    _isGift = true;
    carGift = car;
    accesoryGift = kind;
    ShowGiftMarks(true);
}

engine::Button* AccesoryItemBase::ItemButton() const { return gameObject()->GetComponent<engine::Button>(); }

engine::Button* AccesoryItemBase::BuyButton() const {
    engine::GameObject* buy = _btnBuy.Get();
    return buy ? buy->GetComponent<engine::Button>() : nullptr;
}

// A missing store or currency counts as not affordable. The test includes equality: a stock of 500
// covers a price of 500, while 499 does not.
bool AccesoryItemBase::Affordable() const {
    MyStore* store = MyStore::Instance();
    const auto currency = store ? store->FindCurrency(_storePrice.Currency()) : nullptr;
    return currency && currency->stock() >= static_cast<float>(_storePrice.Price());
}

void AccesoryItemBase::ShowBadge(bool shown) { Show(_feedbackItem, shown); }

// The badge object's own active flag is the record of whether it shows; no separate member has to
// be kept in step.
bool AccesoryItemBase::BadgeShown() const {
    const engine::GameObject* badge = _feedbackItem.Get();
    return badge && badge->activeSelf();
}

// An unbought item priced 300 is due with 300 coins in stock, and stops being due once it is
// bought, the stock falls to 299 or its key is recorded as seen.
bool AccesoryItemBase::AccesoryBadgeDue(eAccesory kind) const {
    return !_isBuyed && Affordable() && !FeedbackAccesoriesController::IsFeedbackPressed(kind, _index, FeedbackAccesoriesController::NoUpgrades);
}

// Nothing is recorded while no badge shows, so selecting an item that is still too expensive does
// not use up the badge it may get later.
void AccesoryItemBase::MarkSeen(eAccesory kind, int key, eUpgradeIndex kit) {
    if (!BadgeShown()) return;
    ShowBadge(false);
    // Recorded for the shown car; the controller then tells every badge (this one included).
    FeedbackAccesoriesController::SetFeedbackEntry(kind, key, kit);
}

void AccesoryItemBase::PlayClick(const engine::AssetRef<engine::AudioClip>& clip) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound || clip.empty()) return;
    sound->PlaySoundInterface(clip.Load());
}
