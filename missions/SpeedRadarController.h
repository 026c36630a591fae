#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "missions/IMinimapSpeedCameras.h"

namespace engine {
template <class T> class TypeBuilder;
}
class RadarController;

/// The holder of the city's speed cameras (its children). The minimap reads the live ones' places
/// from it.
class SpeedRadarController : public engine::Component, public IMinimapSpeedCameras {
public:
    static void Reflect(engine::TypeBuilder<SpeedRadarController>& type);

    /// Every speed camera below this holder, found once and kept.
    const std::vector<engine::Ref<RadarController>>& getRadares() const;
    /// World positions of the live cameras, in holder order.
    std::vector<engine::Vector3> ActiveCameraPositions() const override;

private:
    mutable std::vector<engine::Ref<RadarController>> _radares;
    mutable bool _found = false;
};
