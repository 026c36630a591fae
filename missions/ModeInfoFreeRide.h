#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/ui/Text.h"
#include "engine/ui/Sprite.h"
#include "engine/core/Transform.h"
#include "missions/ModeInfoFreeRide.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

/// The free-ride page of the information popup: time driven in free ride and, per free-ride event
/// mission (bills, drift, velocity), the times played and the coins won.
class ModeInfoFreeRide : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ModeInfoFreeRide>& type);

    /// Shows the statistics and selects free ride.
    void ISetModeInfo(eMission mode);
    /// Seconds as two-digit hours, minutes and seconds joined by colons.
    static std::string FormatPlayedTime(float seconds);

    engine::Ref<engine::Text> _timePlayed;
    engine::Ref<engine::Transform> _scroll;
    engine::TemplateRef _itemInfo;
    std::vector<std::string> _missionTitles;
    std::vector<std::shared_ptr<engine::Sprite>> _backgroundImages;
    std::vector<eMission> _missionsFreeride;
    std::vector<std::string> _missionTitleTrasnaltionId;

protected:
    void Awake() override;

private:
    std::vector<int> _ammountsOfTimesPlayed;
    std::vector<float> _totalMissionRewards;
};
