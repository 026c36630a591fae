#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/CarTypes.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

/// The car of a celebration panel: read from the first car text and shown as picture and name.
class CelebratedCar {
public:
    /// The car the first text names as its decimal number; none for no text, another text or a
    /// number that is no car.
    static std::optional<eCar> First(const std::vector<std::string>& cars);
    /// Puts the car's picture and display name into the panel's image and text (either may be null).
    static void Show(eCar car, engine::UiImage* picture, engine::Text* name);
};
