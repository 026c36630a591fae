/*
 * Supplies the arrows with their strip: an assigned one is kept, otherwise the one on the same
 * object is used.
 */
#include "garage/menu/CarouselButtonHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

void CarouselButtonHandler::Reflect(engine::TypeBuilder<CarouselButtonHandler>& type) {
    type.Field("_scrollhandler", &CarouselButtonHandler::_scrollhandler);
}

void CarouselButtonHandler::Start() {
    if (!_scrollhandler.Get()) _scrollhandler = GetComponent<ScrollCarouselHandler>();
}
