#pragma once
#include <functional>

#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
class MissionsAccessController;
class MissionScriptable;

/// A glowing point of the free-ride city that offers its mode's next mission at that mission's start:
/// driving into it calls its enter handler with the mode and the mission number, leaving it the exit
/// handler (its controller binds both to the in-game access popup). Outside free ride it switches
/// itself off.
class MissionsAccessPoint : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MissionsAccessPoint>& type);

    /// Chooses the offered mission: the mode's first available one, or a remembered random one once
    /// every mission of the mode is completed; then switches off outside free ride or moves there.
    void generateAccessMission();
    /// Moves the point 0.5 above the offered mission's start; tries again in 0.1 s while there is no
    /// catalogue yet.
    void setPosition();
    eMission getMissionType() const { return _missionType; }
    /// The offered mission's number.
    int MissionNumber() const { return _missionNumber; }
    engine::GameObject* getMinimapPoint() const { return _minimapPointer.Get(); }

    /// Called with (mode, number) when the player's car enters; with nothing when it leaves.
    std::function<void(eMission, int)> OnEnterAccessEvent;
    std::function<void()> OnExitAccessEvent;

    eMission _missionType = eMission::Park;
    bool _Active = true;
    engine::Ref<engine::GameObject> _minimapPointer;
    /// The trigger made when the object carries no collider of its own (metres).
    engine::Vector3 _triggerSize{6.0f, 4.0f, 6.0f};

protected:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<MissionsAccessController> _accessController;
    int _missionNumber = 0;
};
