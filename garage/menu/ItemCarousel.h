#pragma once
#include "engine/core/Ref.h"
#include "garage/menu/ItemCarouselHandler.h"

namespace engine {
class Text;
class UiImage;
template <class T> class TypeBuilder;
}  // namespace engine

/// A carousel item on the interface canvas: a rectangle inside the strip's scrolled content that
/// shows the car's picture (and its display name where the car has no picture yet).
///
/// Positions are canvas units along the strip: the item's own x inside the content plus the
/// content's offset, so they read the same before and after a layout pass.
class ItemCarousel : public ItemCarouselHandler {
public:
    /// How near the strip's centre an item must come to snap, unless the strip sets its own.
    static constexpr float kCentreReach = 1.5f;

    static void Reflect(engine::TypeBuilder<ItemCarousel>& type);

    void InitValues(float parentPosition, eCar car, float leftBounds, float rightBounds) override;
    void UpdateState() override;
    float GetDistance() override;
    void CheckBounds() override;
    float StripX() const override;
    float LocalX() const override;
    void SetLocalX(float x) override;

    engine::Ref<engine::UiImage> _render;
    engine::Ref<engine::Text> _name;
    /// Canvas units from the strip's centre within which the item snaps (the strip gives at least
    /// half its item spacing, so a strip that slows down anywhere snaps a car).
    float centreReach = kCentreReach;

private:
    float _parentPosition = 0.0f;
    float _boundsLeft = 0.0f;
    float _boundsRight = 0.0f;
    bool _initialized = false;
};
