#pragma once
#include <nlohmann/json.hpp>

/// Where the city's small objects stand in the generated description: the speed cameras and the
/// jump ramps.
/// Kept apart from `CityGenerator` so the street grid and these objects change independently; the
/// generator calls each function once and stores its list under the member the function names.
class CityObjectsLayout {
public:
    /// "speedCameras": ten cameras with ids 0 to 9 across long straight avenues, far enough from the
    /// avenue's ends for a run-up past 200 km/h, clear of the parked car half way along each street.
    static nlohmann::json SpeedCameras();
    /// "ramps": twelve jump ramps with ids 0 to 11 in the park's open blocks, facing north, each with
    /// its run-up and landing clear of the description's `buildings` (the park's trees).
    static nlohmann::json Ramps(const nlohmann::json& buildings);
    /// Whether a north-facing ramp with its foot at (x, z) has its run-up (10 m), deck and landing
    /// (to 26 m past the foot) 4 m clear of every one of `buildings`.
    static bool RampSpotClear(const nlohmann::json& buildings, double x, double z);
};
