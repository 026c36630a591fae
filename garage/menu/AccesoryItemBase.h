#pragma once
#include <string>

#include "core/CarTypes.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "garage/IFeedbackButton.h"
#include "garage/StorePrice.h"

namespace engine {
class AudioClip;
class Button;
class Texture;
class UiImage;
template <class T> class TypeBuilder;
}  // namespace engine
class ButtonPriceBase;

/// One button of the garage's lower panel: an item (or a category) with its picture, price, own buy
/// button, selection picture, gift marks and "new" badge. The panel builds one per entry of the
/// car's catalogue and tells it its values; the kinds of item differ in how they show being
/// selected, equipped and bought.
class AccesoryItemBase : public engine::Component, public IFeedbackButton {
public:
    static void Reflect(engine::TypeBuilder<AccesoryItemBase>& type);

    /// Key, price and bought flag; the price label hides when bought; the picture of that name
    /// from the template registry, when there is one (else the template's picture stays). The item
    /// then listens to the badge controller and shows its badge as it stands.
    virtual void setValues(int key, StorePrice price, bool bought, const std::string& picture, engine::Color colour);
    /// What the item shows as equipped / bought; the base only keeps the bought flag.
    virtual void SetSelectedText(bool equipped, bool bought);
    /// The selection picture and the item's own look of being selected.
    virtual void SetSelectionImage(bool selected);
    /// Recomputes the "new" badge from the badge controller's flags (the base shows none).
    void ManageFeedback(FeedbackAccesoriesController::FlaggedAccesories flags) override;

    /// Equipping a gifted item uses the gift up: its marks hide and the car's stored gift list
    /// loses the entry.
    void GiftSelected();
    /// Marks the item as a gift of `car` and `kind` and shows its marks.
    void GiftValuesLoad(eCar car, eAccesory kind);

    int Index() const { return _index; }
    const StorePrice& Price() const { return _storePrice; }
    bool IsSelected() const { return _isSelected; }
    bool IsBuyed() const { return _isBuyed; }
    bool IsGift() const { return _isGift; }
    /// The button the whole item is pressed through (on the item's own object).
    engine::Button* ItemButton() const;
    /// The item's own buy button, or null.
    engine::Button* BuyButton() const;

    engine::Ref<ButtonPriceBase> _price;
    engine::Ref<engine::GameObject> _selectionImage;
    engine::Ref<engine::UiImage> _itemImage;
    engine::Ref<engine::GameObject> _btnBuy;
    engine::Ref<engine::GameObject> _feedbackItem;
    int _index = 0;
    bool _isGift = false;
    eCar carGift = eCar::max;
    eAccesory accesoryGift = eAccesory::exhaust;
    StorePrice _storePrice;
    bool _isSelected = false;
    bool _isBuyed = false;

protected:
    void OnDestroy() override;
    /// Shows or hides the item's gift marks (none in the base).
    virtual void ShowGiftMarks(bool shown) { (void)shown; }
    /// True while the wallet holds the price in its currency.
    bool Affordable() const;
    /// Shows or hides the badge.
    void ShowBadge(bool shown);
    bool BadgeShown() const;
    /// True while an accessory of `kind` with this key is not bought, affordable and not seen.
    bool AccesoryBadgeDue(eAccesory kind) const;
    /// Selecting an item whose badge shows records it as seen for the shown car, so the badge goes
    /// for good (`key` is the item's key, 0 for kits).
    void MarkSeen(eAccesory kind, int key, eUpgradeIndex kit);
    /// Plays `clip` on the interface source.
    static void PlayClick(const engine::AssetRef<engine::AudioClip>& clip);
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
    /// Puts the picture `path` on `image`; nothing when it cannot be loaded.
    static void SetPicture(engine::UiImage* image, const engine::AssetRef<engine::Texture>& path);
};
