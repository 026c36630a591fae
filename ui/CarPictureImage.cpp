/*
 * Checks the image and the car and loads the picture before it writes to the image, so a failed
 * call leaves sprite, colour and aspect setting unchanged.
 */
#include "ui/CarPictureImage.h"

#include "core/CarPictures.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"

bool CarPictureImage::Show(engine::UiImage* image, eCar car) {
    if (!image || !IsValidCar(static_cast<int>(car))) return false;
    auto texture = engine::Resources::Load<engine::Texture>(CarPictures::PicturePath(car));
    if (!texture) return false;
    image->sprite = engine::Sprite::FromTexture(std::move(texture));
    image->color = engine::Color::White();
    image->preserveAspect = true;
    return true;
}
