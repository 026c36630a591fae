/*
 * Fills one carousel item with a car and reports its place on the strip through callbacks.
 * InitValues comes first, as UpdateState and CheckBounds do nothing until it has run; both then
 * measure with StripX.
 */
#include "garage/menu/ItemCarousel.h"

#include <cmath>

#include "core/CarConfigurations.h"
#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "garage/menu/CarInformationSource.h"
#include "ui/CarPictureImage.h"

void ItemCarousel::Reflect(engine::TypeBuilder<ItemCarousel>& type) {
    type.Field("_render", &ItemCarousel::_render).Field("_name", &ItemCarousel::_name);
}

void ItemCarousel::InitValues(float parentPosition, eCar car, float leftBounds, float rightBounds) {
    _car = car;
    _boundsLeft = leftBounds;
    _boundsRight = rightBounds;
    const CarInformationList::CarInfo* info = CarInformationSource::Info().GetInfoCar(car);
    // The car's picture in the frame, its display name under it.
    CarPictureImage::Show(_render.Get(), car);
    if (auto* label = _name.Get()) label->text = info ? info->_name : eCarName(car);
    gameObject()->SetName(eCarName(car));
    _parentPosition = parentPosition;
    _initialized = true;
    // Called once the fields are set, so the callback gets a filled item; only the saved car's
    // item triggers it.
    if (car == Configuration::Instance().Car.getCar() && InitializeCar) InitializeCar(this);
    gameObject()->SetActive(true);
}

float ItemCarousel::GetDistance() { return std::abs(StripX() - _parentPosition); }

void ItemCarousel::UpdateState() {
    if (!_initialized) return;
    // The limit itself is excluded: with a reach of 1.5, a distance of 1.4 snaps and 1.5 does not.
    if (GetDistance() < centreReach && CenterScroll) CenterScroll(this);
}

void ItemCarousel::CheckBounds() {
    if (!_initialized || !ItemOutOfBounds) return;
    const float x = StripX();
    // An item exactly on a bound is still inside.
    if (x < _boundsLeft) ItemOutOfBounds(this, engine::TextAnchor::MiddleLeft);
    else if (x > _boundsRight) ItemOutOfBounds(this, engine::TextAnchor::MiddleRight);
}

float ItemCarousel::LocalX() const { return engine::RectTransform::Of(gameObject())->anchoredPosition.x; }

void ItemCarousel::SetLocalX(float x) { engine::RectTransform::Of(gameObject())->anchoredPosition.x = x; }

float ItemCarousel::StripX() const {
    const auto* own = engine::RectTransform::Of(gameObject());
    const engine::RectTransform* content = own->parentRect();
    // An item at 300 in content scrolled to -280 stands at 20; without a parent rectangle its own
    // x is used.
    return own->anchoredPosition.x + (content ? content->anchoredPosition.x : 0.0f);
}
