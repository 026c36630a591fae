#pragma once
#include "engine/core/Ref.h"
#include "rewards/screens/GuiCelebrations.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

/// The celebration panel of one car received: the car's picture and display name.
class GuiCelebrationsCarAward : public GuiCelebrations {
public:
    static void Reflect(engine::TypeBuilder<GuiCelebrationsCarAward>& type);

    /// Shows the first car of `cars`; a text that is not a car number leaves the panel as it was.
    void SetPackCars(const std::vector<std::string>& cars, PackType type) override;

    engine::Ref<engine::UiImage> SingleCarImage;
    engine::Ref<engine::Text> CarName;
};
