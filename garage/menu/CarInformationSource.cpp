#include "garage/menu/CarInformationSource.h"

#include <optional>

#include "core/PrefabsList.h"
#include "engine/core/Template.h"

namespace {

std::optional<CarInformationList>& Cached() {
    static std::optional<CarInformationList> list;
    return list;
}

std::string DisplayName(const engine::Template& car) {
    for (const engine::TemplateNode* node = &car.root(); node; node = node->nested ? &node->nested->root() : nullptr) {
        const engine::TemplateComponent* controller = node->FindComponent("CarController");
        if (controller && controller->fields.contains("_carName") && controller->fields["_carName"].is_string())
            return controller->fields["_carName"].get<std::string>();
    }
    return {};
}

}  // namespace

const CarInformationList& CarInformationSource::Info() {
    auto& cached = Cached();
    if (cached) return *cached;
    CarInformationList list;
    if (PrefabsList* registry = PrefabsList::Instance()) {
        for (const auto& ref : registry->getAllCars()) {
            if (ref.empty()) continue;
            auto car = engine::Template::Load(ref.path);
            if (!car) continue;
            const std::optional<eCar> type = PrefabsList::CarTypeOf(*car);
            if (!type) continue;
            std::string name = DisplayName(*car);
            list._carInfoList.push_back({*type, {}, name.empty() ? eCarName(*type) : name});
        }
        cached = std::move(list);  // only a real registry's list is kept
        return *cached;
    }
    static const CarInformationList empty;
    return empty;
}

void CarInformationSource::Reset() { Cached().reset(); }
