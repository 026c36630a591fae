#pragma once
#include "engine/core/AssetRef.h"
#include "garage/menu/AccesoryItemBase.h"
#include "vehicle/CarAccesoryRecords.h"

namespace engine {
class AudioClip;
class Text;
class Texture;
}  // namespace engine

/// A paint button: a swatch tinted with the paint's colour, or the race ("R") or distortion ("A")
/// picture for those paints.
class AccesoryItemPaint : public AccesoryItemBase {
public:
    static void Reflect(engine::TypeBuilder<AccesoryItemPaint>& type);

    /// The base values, the swatch tinted with `colour`.
    void setValues(int key, StorePrice price, bool bought, const std::string& picture, engine::Color colour) override;
    /// The swatch of a paint of that type: tinted (colour paints) or the race or distortion picture
    /// with its letter.
    void SetPaintType(PaintType paintType, engine::Color colour);
    /// Keeps the bought flag; equipping uses up a gift.
    void SetSelectedText(bool equipped, bool bought) override;
    /// On selection: buy button and price while not bought, equipped text once bought.
    void SetSelectionImage(bool selected) override;
    /// The badge while not bought, affordable and not seen.
    void ManageFeedback(FeedbackAccesoriesController::FlaggedAccesories flags) override;
    /// Plays the click sound.
    void SoundClick();

    engine::Ref<engine::GameObject> _selected;
    engine::Ref<engine::GameObject> _getGift, giftedItem;
    engine::AssetRef<engine::Texture> racePaint, DistorsionPaint;
    engine::Ref<engine::Text> _textCustomPaint;
    engine::AssetRef<engine::AudioClip> sound;

protected:
    void ShowGiftMarks(bool shown) override;
};
