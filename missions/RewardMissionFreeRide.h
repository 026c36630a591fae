#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "core/MissionTypes.h"

namespace engine {
class Text;
}
class Mission;

/// The in-game panel that ends a free-ride event run (drift, bills, velocity): how many coins the run
/// credited, and a button back to free ride where the car stands.
class RewardMissionFreeRide : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RewardMissionFreeRide>& type);

    /// Shows the panel with the credited coins of the finished run.
    void OnRewardEventFreeRide();
    /// Back to free ride at the car's place (once).
    void ButtonClose();

    /// The panel's line for a run of `mode` that credited `coins`; empty for other modes.
    static std::string Description(eMission mode, float coins);
    /// Keeps the free ride's resume point (the car's place) and asks the run for free ride.
    static void BackToFreeRide();

    bool Shown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> _textDescription;
    engine::Ref<engine::GameObject> _rootObj;
    bool _closing = false;
};
