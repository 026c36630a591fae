/*
 * Answers questions about the state of the game through replaceable callbacks, so the askers need
 * not know who answers. Each query calls its hook in the one shared `State()` if set, and
 * otherwise falls back to a default. Nothing is cached: a hook runs again on every query, and what
 * it captures must stay alive until it is replaced or `Reset` is called. Setting an empty function
 * brings the default back.
 */
#include "city/TrafficContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
struct Hooks {
    std::function<engine::Transform*()> playerCar;
    std::function<bool()> canSpawn;
    std::function<eDifficult()> density;
    std::function<bool()> hasTraffic;
    std::function<TrafficContext::Race()> race;
    std::function<bool(std::string_view)> quest;
    std::function<bool(const engine::GameObject&)> pedestrians;
    std::function<bool(int)> radarGet;
    std::function<void(int, bool)> radarSet;
    std::function<bool(int)> rampGet;
    std::function<void(int, bool)> rampSet;
    std::function<bool()> fallIntoWater;
    std::function<TrafficContext::Run()> run;
};
Hooks& State() {
    // Built on first use, so a setter may run even during another file's static initialisation.
    static Hooks hooks;
    return hooks;
}
}  // namespace

engine::Transform* TrafficContext::PlayerCar() {
    // A set hook has the last word, even when it returns null; the tag search runs only without
    // one.
    if (State().playerCar) return State().playerCar();
    auto* car = engine::GameObject::FindWithTag("Car");
    return car ? car->transform() : nullptr;
}
// Without hooks this and the next two answer in favour of traffic: spawning allowed, density
// `hard`, mission traffic on.
bool TrafficContext::CanSpawnIaCars() { return State().canSpawn ? State().canSpawn() : true; }
eDifficult TrafficContext::TrafficDensity() { return State().density ? State().density() : eDifficult::hard; }
bool TrafficContext::MissionHasTraffic() { return State().hasTraffic ? State().hasTraffic() : true; }

TrafficContext::Race TrafficContext::CurrentRace() { return State().race ? State().race() : Race::None; }
bool TrafficContext::QuestRunning(std::string_view id) { return State().quest ? State().quest(id) : false; }
bool TrafficContext::IsPedestrianSwitch(const engine::GameObject& object) {
    return State().pedestrians ? State().pedestrians(object) : false;
}

bool TrafficContext::RadarActive(int id) { return State().radarGet ? State().radarGet(id) : false; }
void TrafficContext::SetRadarActive(int id, bool on) {
    // With no store a write is dropped, and `RadarActive` goes on answering false.
    if (State().radarSet) State().radarSet(id, on);
}
void TrafficContext::SetRadarStore(std::function<bool(int)> get, std::function<void(int, bool)> set) {
    State().radarGet = std::move(get);
    State().radarSet = std::move(set);
}

bool TrafficContext::RampActive(int id) { return State().rampGet ? State().rampGet(id) : false; }
void TrafficContext::SetRampActive(int id, bool on) {
    if (State().rampSet) State().rampSet(id, on);
}
// Both halves are replaced together, so reads and writes can't end up split between an old store
// and a new one.
void TrafficContext::SetRampStore(std::function<bool(int)> get, std::function<void(int, bool)> set) {
    State().rampGet = std::move(get);
    State().rampSet = std::move(set);
}

bool TrafficContext::FallIntoWater() { return State().fallIntoWater ? State().fallIntoWater() : false; }
void TrafficContext::SetFallIntoWater(std::function<bool()> fall) { State().fallIntoWater = std::move(fall); }

// `None` is neither free ride nor a mission: without a hook, secret gifts can't be collected and
// their manager leaves them alone after a scene load.
TrafficContext::Run TrafficContext::CurrentRun() { return State().run ? State().run() : Run::None; }
void TrafficContext::SetCurrentRun(std::function<Run()> query) { State().run = std::move(query); }

void TrafficContext::SetPlayerCar(std::function<engine::Transform*()> lookup) { State().playerCar = std::move(lookup); }
void TrafficContext::SetCanSpawnIaCars(std::function<bool()> query) { State().canSpawn = std::move(query); }
void TrafficContext::SetTrafficDensity(std::function<eDifficult()> query) { State().density = std::move(query); }
void TrafficContext::SetMissionHasTraffic(std::function<bool()> query) { State().hasTraffic = std::move(query); }
void TrafficContext::SetCurrentRace(std::function<Race()> query) { State().race = std::move(query); }
void TrafficContext::SetQuestRunning(std::function<bool(std::string_view)> query) { State().quest = std::move(query); }
void TrafficContext::SetPedestrianSwitch(std::function<bool(const engine::GameObject&)> query) {
    State().pedestrians = std::move(query);
}
// Assigning a fresh `Hooks` drops every callback at once, the radar and ramp stores included.
void TrafficContext::Reset() { State() = Hooks{}; }
