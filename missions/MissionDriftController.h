#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

/// A small drift-mission trigger of the city: it opens the drift mission's screen.
class MissionDriftController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MissionDriftController>& type);

    /// Switches the access glow off and opens the screen "GuiMissionDrift".
    void ActiveMission();

    int MissionNumber() const { return _missionNumber; }

private:
    int _missionNumber = 1;
    int _timeToDrift = 0;
    engine::Ref<engine::GameObject> _glowAccess;
};
