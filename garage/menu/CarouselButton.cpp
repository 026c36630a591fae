/*
 * Turns the arrow presses into steps through the strip's item list. The position is looked up
 * again on each press, so a selection made elsewhere is followed.
 */
#include "garage/menu/CarouselButton.h"

#include "engine/core/TypeRegistry.h"

void CarouselButton::Reflect(engine::TypeBuilder<CarouselButton>& type) {
    type.Inherit<CarouselButtonHandler>()
        .Method("SelectLeft", &CarouselButton::SelectLeft)
        .Method("SelectRight", &CarouselButton::SelectRight);
}

int CarouselButton::SelectedPosition() const {
    const ScrollCarouselHandler* strip = _scrollhandler.Get();
    if (!strip || !strip->Selected()) return -1;
    const auto& list = strip->ListCarouselCars();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == strip->Selected()) return static_cast<int>(i);
    return -1;
}

void CarouselButton::SelectLeft() {
    ScrollCarouselHandler* strip = _scrollhandler.Get();
    if (!strip) return;
    const int last = static_cast<int>(strip->ListCarouselCars().size()) - 1;
    const int p = SelectedPosition();
    // With five items, position 3 goes to 2, while 0 and -1 (nothing selected) both go to 4.
    strip->SelectCar(p <= 0 ? last : p - 1);
}

void CarouselButton::SelectRight() {
    ScrollCarouselHandler* strip = _scrollhandler.Get();
    if (!strip) return;
    const int last = static_cast<int>(strip->ListCarouselCars().size()) - 1;
    const int p = SelectedPosition();
    // With five items, 4 wraps to 0; with nothing selected, -1 + 1 gives the first item.
    strip->SelectCar(p >= last ? 0 : p + 1);
}
