#pragma once
#include <functional>

#include "garage/menu/ScrollCarouselHandler.h"

/// The car carousel of the car-selection menu: a strip that wraps endlessly in the order of
/// `Common::CarOrder`, snaps the item that slows down near the centre and reports the chosen car
/// through `OnSelectCar`.
///
/// Positions are canvas units along the strip, its centre at 0 (see ItemCarousel).
class ScrollCarousel : public ScrollCarouselHandler {
public:
    /// How near the goal the content must be for the highlight to fade in.
    static constexpr float kHighlightReach = 0.5f;

    static void Reflect(engine::TypeBuilder<ScrollCarousel>& type);

    /// Heard with the chosen car, by a snap or an arrow.
    std::function<void(eCar)> OnSelectCar;

    void InitializeScroll() override;
    void UpdateSelect(float time, float target) override;
    void OnItemCenterScroll(ItemCarouselHandler* item) override;
    void OnInitializeCar(ItemCarouselHandler* item) override;
    void SelectCar(int index) override;
    /// An item left the strip: it goes to the other end when that keeps the car order.
    void OnItemOutOfBounds(ItemCarouselHandler* item, engine::TextAnchor side);

    /// The scroll view's drag started / ended.
    void OnBeginDrag();
    void OnEndDrag();
    /// The menu shows `car`: the strip centres it (nothing when it is selected already).
    void FixSelectedCar(eCar car);

    float LeftBounds() const { return _leftBounds; }
    float RightBounds() const { return _rightBounds; }
    /// The content's offset along the strip.
    float ContentX() const;

    float _targetTime = 0.5f;
    float _offset = 180.0f;
    float _minVelocityToCenter = 50.0f;

protected:
    void Update() override;

private:
    float HorizontalSpeed() const;
    void SetContentX(float x);
    ItemCarouselHandler* GetLastItemCarousel() const;
    ItemCarouselHandler* GetFirstItemCarousel() const;
    void FadeHighlight(bool fadeIn, float time);

    float _time = 0.0f;
    bool _autoSelect = false;
    bool _wasDragging = false;
    float _width = 0.0f;
    float _leftBounds = 0.0f;
    float _rightBounds = 0.0f;
};
