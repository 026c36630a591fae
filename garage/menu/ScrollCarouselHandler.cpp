/*
 * Prepares the strip at start: it empties the item list, takes the scroll view from its own object
 * if none was set, and only then calls InitializeScroll, which builds under that view.
 */
#include "garage/menu/ScrollCarouselHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"

void ScrollCarouselHandler::Reflect(engine::TypeBuilder<ScrollCarouselHandler>& type) {
    type.Field("_objectTemplate", &ScrollCarouselHandler::_objectTemplate)
        .Field("_imageSelector", &ScrollCarouselHandler::_imageSelector)
        .Field("_scrollRect", &ScrollCarouselHandler::_scrollRect);
}

void ScrollCarouselHandler::Start() {
    _listCarouselCars.clear();
    if (!_scrollRect.Get()) _scrollRect = GetComponent<engine::ScrollRect>();
    InitializeScroll();
}
