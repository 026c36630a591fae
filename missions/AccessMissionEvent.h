#pragma once
#include <functional>

#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// What the three event access points (drift, bills, velocity) share: the mission number offered
/// and the handlers the event popup binds, called when the player's car drives in and out.
class AccessMissionEvent : public engine::Component {
public:
    /// The event this point offers.
    virtual eMission Mode() const = 0;

    void setMissionNumber(int number) { _missionNumber = number; }
    int getMissionNumber() const { return _missionNumber; }

    /// Called with (number, mode) when the player's car enters; with nothing when it leaves.
    std::function<void(int, eMission)> OnEnterFreeRide;
    std::function<void()> OnExitFreeRide;

    /// The trigger made when the object carries no collider of its own (metres).
    engine::Vector3 _triggerSize{6.0f, 4.0f, 6.0f};

protected:
    template <class T> static void ReflectEvent(engine::TypeBuilder<T>& type);
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int _missionNumber = 0;
};

#include "engine/core/TypeBuilder.h"

template <class T> void AccessMissionEvent::ReflectEvent(engine::TypeBuilder<T>& type) {
    // The fields live on this base: named as the kind's own members for the registry.
    type.Field("_missionNumber", static_cast<int T::*>(&AccessMissionEvent::_missionNumber))
        .Field("_triggerSize", static_cast<engine::Vector3 T::*>(&AccessMissionEvent::_triggerSize));
}
