#pragma once
#include <string>

#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
template <class T> class TypeBuilder;
}  // namespace engine

/// A mission button of the 3D mission menu's strip: the mission's number, its state (locked,
/// open or won, each with its own colours), its medal and best time (a race shows its place), the
/// selection frame and the "new" badge.
class ButtonMission : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ButtonMission>& type);

    /// Shows mission `number` of `mission` in `state`, with its stored prize and best time.
    void setMission(eMission mission, int number, eMissionState state, bool levelNew);
    /// Shows exactly the medal of `prize` (none when unranked).
    void setStateComplete(ePrize prize);
    /// Shows or hides the selection frame.
    void buttonSelected(bool selected);

    /// "MM:SS:HH" of a best time in seconds (minutes, seconds, hundredths, two digits each).
    static std::string FormatBestTime(float seconds);

    eMission Mission() const { return _mission; }
    int Number() const { return _number; }
    eMissionState State() const { return _state; }

    engine::Ref<engine::TextMesh> _text;
    engine::Ref<engine::TextMesh> _bestTime;
    engine::Ref<engine::GameObject> _levelComplete;
    engine::Ref<engine::GameObject> _levelActive;
    engine::Ref<engine::GameObject> _levelLock;
    engine::Ref<engine::GameObject> _levelPlay;
    engine::Ref<engine::GameObject> _bronze;
    engine::Ref<engine::GameObject> _silver;
    engine::Ref<engine::GameObject> _gold;
    engine::Ref<engine::GameObject> _selected;
    engine::Ref<engine::GameObject> newFeedback;

private:
    eMission _mission = eMission::Freeride;
    int _number = 0;
    eMissionState _state = eMissionState::bloqued;
};
