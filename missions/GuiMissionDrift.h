#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

/// The component of the drift mission's screen "GuiMissionDrift". The screen shows what its
/// template holds: the three texts are kept for the template and nothing writes them.
class GuiMissionDrift : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GuiMissionDrift>& type);

    /// Does nothing: the drift run starts without the screen's help.
    void StartMission() {}

    engine::Ref<engine::Text> _totalTime;
    engine::Ref<engine::Text> _contTime;
    engine::Ref<engine::Text> _contDrift;
    bool _missionStart = false;
};
