#pragma once
#include <string>
#include <string_view>

#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
template <class T> class TypeBuilder;
}

/// The in-game popup of the numbered access points: it names the mode of the point the car stands
/// in and starts its mission, or says why the car cannot play it.
class AccessMissionIngame : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AccessMissionIngame>& type);

    /// The car entered a point of `missionType` offering `missionNumber`.
    void SetMissionAccess(eMission missionType, int missionNumber);
    /// Hides both panels (the car left, or a run was set up).
    void DisableAccessMission();

    /// The language key naming `mode`; empty for modes the popup does not name.
    static std::string_view NameKey(eMission mode);
    /// The language key refusing a car (truck, electric engine) for `mode`; empty when it may play.
    static std::string_view RefusalKey(eMission mode, bool truck, bool electric);

    engine::Ref<engine::Text> _textMissionName;
    engine::Ref<engine::Text> _textButtonStart;
    engine::Ref<engine::Text> _textNotAllowed;
    engine::Ref<engine::Button> _buttonStart;
    engine::Ref<engine::GameObject> _rootAccess;
    engine::Ref<engine::GameObject> _rootNotAllowed;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
