#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "garage/menu/ScrollCarouselHandler.h"

/// The arrow buttons beside the carousel.
class CarouselButtonHandler : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CarouselButtonHandler>& type);
    /// Chooses the car before / after the selected one, wrapping at the ends of the list.
    virtual void SelectLeft() = 0;
    virtual void SelectRight() = 0;

    engine::Ref<ScrollCarouselHandler> _scrollhandler;

protected:
    void Start() override;
};
