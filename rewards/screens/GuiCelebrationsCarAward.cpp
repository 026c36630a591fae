/*
 * Fills the panel from a list of cars: CelebratedCar reduces the list to at most one car, then
 * writes its picture and name through the two references.
 */
#include "rewards/screens/GuiCelebrationsCarAward.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/Text.h"
#include "rewards/screens/CelebratedCar.h"

void GuiCelebrationsCarAward::Reflect(engine::TypeBuilder<GuiCelebrationsCarAward>& type) {
    type.Inherit<GuiCelebrations>()
        .Field("SingleCarImage", &GuiCelebrationsCarAward::SingleCarImage)
        .Field("CarName", &GuiCelebrationsCarAward::CarName);
}

void GuiCelebrationsCarAward::SetPackCars(const std::vector<std::string>& cars, PackType type) {
    (void)type;
    // The optional is tested first because dereferencing an empty one is undefined.
    if (const std::optional<eCar> car = CelebratedCar::First(cars))
        CelebratedCar::Show(*car, SingleCarImage.Get(), CarName.Get());
}
