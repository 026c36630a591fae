#include "missions/SelectedCarTraits.h"

#include "core/Configuration.h"
#include "core/PrefabsList.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateNode.h"

namespace {

// True when any component of the template's root (or of the template it is an instance of) sets
// the boolean field to true: the truck flag sits on the controller, the electric flag on the
// controller and on the drivetrain body, and either is enough.
bool RootFlag(const engine::Template& carTemplate, const char* field) {
    for (const engine::Template* t = &carTemplate; t != nullptr; t = t->root().nested.get()) {
        for (const engine::TemplateComponent& component : t->root().components) {
            auto it = component.fields.find(field);
            if (it != component.fields.end() && it->is_boolean() && it->get<bool>()) return true;
        }
    }
    return false;
}

}  // namespace

SelectedCarTraits SelectedCarTraits::Of(eCar car) {
    SelectedCarTraits traits;
    PrefabsList* registry = PrefabsList::Instance();
    if (registry == nullptr) return traits;
    const auto carTemplate = registry->getCar(car);
    if (!carTemplate) return traits;
    traits.isTruck = RootFlag(*carTemplate, "_isTruck");
    traits.electric = RootFlag(*carTemplate, "_electricEngine");
    for (const engine::Template* t = carTemplate.get(); t != nullptr && traits.name.empty(); t = t->root().nested.get())
        if (const engine::TemplateComponent* controller = t->root().FindComponent("CarController")) {
            auto it = controller->fields.find("_carName");
            if (it != controller->fields.end() && it->is_string()) traits.name = it->get<std::string>();
        }
    return traits;
}

SelectedCarTraits SelectedCarTraits::Selected() { return Of(Configuration::Instance().Car.getCar()); }
