#include "app/GameTypes.h"

#include "city/CityRegistration.h"
#include "core/CoreComponents.h"
#include "ui/LocalisationTypes.h"
#include "ui/ScreenTypes.h"

void RegisterGameTypes() {
    CoreComponents::Register();
    LocalisationTypes::Register();
    ScreenTypes::Register();
    RegisterCityComponents();
}
