#include "city/TrafficContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
struct Hooks {
    std::function<engine::Transform*()> playerCar;
    std::function<bool()> canSpawn;
    std::function<eDifficult()> density;
    std::function<bool()> hasTraffic;
};
Hooks& State() {
    static Hooks hooks;
    return hooks;
}
}  // namespace

engine::Transform* TrafficContext::PlayerCar() {
    if (State().playerCar) return State().playerCar();
    auto* car = engine::GameObject::FindWithTag("Car");
    return car ? car->transform() : nullptr;
}
bool TrafficContext::CanSpawnIaCars() { return State().canSpawn ? State().canSpawn() : true; }
eDifficult TrafficContext::TrafficDensity() { return State().density ? State().density() : eDifficult::hard; }
bool TrafficContext::MissionHasTraffic() { return State().hasTraffic ? State().hasTraffic() : true; }

void TrafficContext::SetPlayerCar(std::function<engine::Transform*()> lookup) { State().playerCar = std::move(lookup); }
void TrafficContext::SetCanSpawnIaCars(std::function<bool()> query) { State().canSpawn = std::move(query); }
void TrafficContext::SetTrafficDensity(std::function<eDifficult()> query) { State().density = std::move(query); }
void TrafficContext::SetMissionHasTraffic(std::function<bool()> query) { State().hasTraffic = std::move(query); }
void TrafficContext::Reset() { State() = Hooks{}; }
