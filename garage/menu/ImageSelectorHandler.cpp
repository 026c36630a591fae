/*
 * Holds what highlight faders share: the picture and the fade time.
 */
#include "garage/menu/ImageSelectorHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

void ImageSelectorHandler::Reflect(engine::TypeBuilder<ImageSelectorHandler>& type) {
    type.Field("_imageSelection", &ImageSelectorHandler::_imageSelection).Field("_timeFade", &ImageSelectorHandler::_timeFade);
}

void ImageSelectorHandler::Start() {
    // A picture assigned beforehand wins over the Graphic on this object.
    if (!_imageSelection.Get()) _imageSelection = GetComponent<engine::Graphic>();
}
