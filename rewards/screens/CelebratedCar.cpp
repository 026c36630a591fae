/*
 * Turns the first car text into a car and fills a panel with it; later texts in the list are
 * ignored.
 */
#include "rewards/screens/CelebratedCar.h"

#include <charconv>

#include "core/CarInformationList.h"
#include "engine/ui/Text.h"
#include "garage/menu/CarInformationSource.h"
#include "ui/CarPictureImage.h"

std::optional<eCar> CelebratedCar::First(const std::vector<std::string>& cars) {
    if (cars.empty()) return std::nullopt;
    const std::string& text = cars.front();
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "7x" stops at the x and is refused, as is " 7", since
    // from_chars skips no spaces.
    if (error != std::errc() || end != text.data() + text.size() || !IsValidCar(value)) return std::nullopt;
    return static_cast<eCar>(value);
}

void CelebratedCar::Show(eCar car, engine::UiImage* picture, engine::Text* name) {
    if (picture) CarPictureImage::Show(picture, car);
    if (!name) return;
    const CarInformationList::CarInfo* info = CarInformationSource::Info().GetInfoCar(car);
    // A car without an information entry falls back to the name from eCarName.
    name->text = info ? info->_name : eCarName(car);
}
