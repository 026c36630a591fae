#pragma once
#include <optional>

#include "engine/core/AssetRef.h"
#include "garage/menu/AccesoryItemBase.h"

namespace engine {
class Animator;
class AudioClip;
class Text;
}  // namespace engine

/// A spoiler, exhaust or wheel button: equipped text, gift marks, and a price that grows and turns
/// black while the item is selected.
class AccesoryItemGeneric : public AccesoryItemBase {
public:
    static constexpr const char* kSelectClip = "GarageButtonItemAccesorySelect";
    static constexpr const char* kUnSelectClip = "GarageButtonItemAccesoryUnSelect";

    static void Reflect(engine::TypeBuilder<AccesoryItemGeneric>& type);

    /// Keeps the bought flag; equipping uses up a gift; equipped text when equipped, price when not
    /// bought.
    void SetSelectedText(bool equipped, bool bought) override;
    /// Buy button while selected and not bought; the price's selected look, animation and click on
    /// becoming selected, undone on losing it.
    void SetSelectionImage(bool selected) override;
    /// The badge while not bought, affordable and not seen.
    void ManageFeedback(FeedbackAccesoriesController::FlaggedAccesories flags) override;

    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::GameObject> _selected;
    engine::Ref<engine::GameObject> _getGift, giftedItem;
    engine::AssetRef<engine::AudioClip> sound;
    eAccesory _accesoryType = eAccesory::spoiler;

protected:
    void Start() override;
    void ShowGiftMarks(bool shown) override;

private:
    engine::Text* PriceText() const;
    std::optional<engine::Color> _textCol;
};
