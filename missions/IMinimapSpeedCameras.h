#pragma once
#include <vector>

#include "engine/core/Math.h"

/// What the minimap reads of the holder of the city's speed cameras. The holder implements it;
/// the minimap finds it in the scene, retrying every second, and rebuilds its camera icons when a
/// camera has paid (`GuiMinimap::removeRadar`).
class IMinimapSpeedCameras {
public:
    virtual ~IMinimapSpeedCameras() = default;
    /// World positions of the cameras still active, in holder order (a paid camera is inactive).
    virtual std::vector<engine::Vector3> ActiveCameraPositions() const = 0;
};
