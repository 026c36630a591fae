#pragma once
#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A mode button of the level selector: the mode it opens, the label shown while the mode has new
/// levels and the one shown while the mode has no missions yet. Its button's click calls
/// `ShowInfo`, which hands the mode to the selector.
class ButtonMissionType : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ButtonMissionType>& type);

    /// Opens the mode's information through the level selector of the scene.
    void ShowInfo();

    engine::GameObject* LabelNewLevels() const { return _labelNewLevels.Get(); }
    engine::GameObject* LabelUpcoming() const { return _labelUpcoming.Get(); }

    eMission missionType = eMission::Freeride;
    engine::Ref<engine::GameObject> _labelNewLevels;
    /// Shown instead of offering the mode while its missions are not made yet.
    engine::Ref<engine::GameObject> _labelUpcoming;
};
