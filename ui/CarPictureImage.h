#pragma once
#include "core/CarTypes.h"

namespace engine {
class UiImage;
}

/// Puts a car's rendered picture (`CarPictures::PicturePath`) into an interface image: the carousel's
/// items, the result screen's car, the garage. The image shows the picture untinted and keeps its
/// proportions inside the image's rectangle.
class CarPictureImage {
public:
    /// False (the image left as it was) when `image` is null or the car has no picture.
    static bool Show(engine::UiImage* image, eCar car);
};
