/*
 * Turns frame times into a position in a list: Step keeps a smoothed frame time and moves _index
 * along _objects, down the list when slow and back up when fast. Entries before _index have been
 * stepped over, and those from _index on have not. A race bypasses this entirely, leaving the
 * smoothed time, _index and both timers as they were until the race ends. Protected lets some
 * entries stay on while their quest runs, yet they still count as stepped over.
 */
#include "city/ActivableObjects.h"

#include "city/TrafficContext.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace {
constexpr float kSmoothing = 0.1f;
constexpr float kSlowFps = 30.0f;
constexpr float kFastFps = 40.0f;
// The quests that need what the culling would take away.
constexpr const char* kPedestriansQuest = "IDQuest_carmaggedon";
constexpr const char* kLamppostsQuest = "IDQuest_furyroad";
constexpr const char* kLampposts = "Postes";
}  // namespace

void ActivableObjects::Reflect(engine::TypeBuilder<ActivableObjects>& type) {
    type.Field("_objects", &ActivableObjects::_objects)
        .Field("_index", &ActivableObjects::_index)
        .Field("_maxTimer", &ActivableObjects::_maxTimer)
        .Field("_checkMode", &ActivableObjects::_checkMode);
}

void ActivableObjects::Update() { Step(engine::Time::unscaledDeltaTime()); }

bool ActivableObjects::Protected(const engine::GameObject& object) const {
    if (TrafficContext::IsPedestrianSwitch(object) && TrafficContext::QuestRunning(kPedestriansQuest)) return true;
    return object.name() == kLampposts && TrafficContext::QuestRunning(kLamppostsQuest);
}

void ActivableObjects::Step(float frameTime) {
    const TrafficContext::Race race = TrafficContext::CurrentRace();
    if (race != TrafficContext::Race::None) {
        // In a race nothing else happens, ever: its lamp posts are the mission's to keep or drop.
        if (race == TrafficContext::Race::WithoutLampposts && !_checkMode) {
            for (const auto& ref : _objects) {
                engine::GameObject* o = ref.Get();
                if (o && o->name() == kLampposts) {
                    o->SetActive(false);
                    break;
                }
            }
            _checkMode = true;
        }
        return;
    }
    // The negated test also catches NaN, which would otherwise stay in the running average for
    // good.
    if (!(frameTime >= 0.0f)) frameTime = 0.0f;  // a clock that ran backwards is not a fast frame
    // Each frame moves the average a tenth of the way, so one long frame does little. From 0,
    // steady 0.05 s frames give 0.005 first and pass 1/30 s on the 11th.
    deltaTime += (frameTime - deltaTime) * kSmoothing;
    // A rate of 0 here means no measurement yet; the deltaTime test below keeps it from reading as
    // slow.
    fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    const int count = static_cast<int>(_objects.size());
    if (_index < 0) _index = 0;
    if (_index > count) _index = count;
    if (deltaTime > 0.0f && fps < kSlowFps && _index < count) {
        _timerDown += frameTime;
        if (_timerDown > _maxTimer) {
            _timerDown = 0.0f;
            engine::GameObject* o = _objects[static_cast<std::size_t>(_index)].Get();
            if (o && !Protected(*o)) o->SetActive(false);
            ++_index;
        }
        return;
    }
    // Any frame that is not slow restarts the count, so a switch-off needs more than _maxTimer of
    // unbroken slowness.
    _timerDown = 0.0f;
    if (fps > kFastFps && _index > 0) {
        _timerUp += frameTime;
        if (_timerUp > _maxTimer) {
            _timerUp = 0.0f;
            --_index;
            if (engine::GameObject* o = _objects[static_cast<std::size_t>(_index)].Get()) o->SetActive(true);
        }
    } else {
        _timerUp = 0.0f;
    }
}
