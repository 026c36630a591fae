#pragma once
#include "garage/menu/CarouselButtonHandler.h"

/// The carousel's arrows: step to the neighbouring position of the item list.
class CarouselButton : public CarouselButtonHandler {
public:
    static void Reflect(engine::TypeBuilder<CarouselButton>& type);
    void SelectLeft() override;
    void SelectRight() override;

private:
    /// The selected item's position in the list, or -1.
    int SelectedPosition() const;
};
