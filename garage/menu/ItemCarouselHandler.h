#pragma once
#include <functional>

#include "core/CarTypes.h"
#include "engine/core/Component.h"
#include "engine/text/TextAnchor.h"

/// One car picture of the carousel strip. The strip listens to its three callbacks: the item came
/// to rest near the centre, it shows the saved car at creation, or it left the strip on one side
/// (`MiddleLeft` past the left bound, `MiddleRight` past the right one).
class ItemCarouselHandler : public engine::Component {
public:
    using ItemCallback = std::function<void(ItemCarouselHandler*)>;
    using BoundsCallback = std::function<void(ItemCarouselHandler*, engine::TextAnchor)>;

    ItemCallback CenterScroll;
    ItemCallback InitializeCar;
    BoundsCallback ItemOutOfBounds;

    eCar Car() const { return _car; }

    /// Takes the strip's centre, the car and the strip's bounds, and shows the car's picture.
    virtual void InitValues(float parentPosition, eCar car, float leftBounds, float rightBounds) = 0;
    /// Raises CenterScroll when the item lies near the strip's centre.
    virtual void UpdateState() = 0;
    /// The item's distance from the strip's centre.
    virtual float GetDistance() = 0;
    /// Raises ItemOutOfBounds when the item left the strip.
    virtual void CheckBounds() = 0;

    /// The item's position along the strip (the carousel's world x).
    virtual float StripX() const = 0;
    /// Its position inside the scrolled content.
    virtual float LocalX() const = 0;
    virtual void SetLocalX(float x) = 0;

protected:
    eCar _car = eCar::carGolf;
};
