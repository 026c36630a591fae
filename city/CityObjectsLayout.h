#pragma once
#include <nlohmann/json.hpp>

/// Where the city's small objects stand in the generated description: the speed cameras for now.
/// Kept apart from `CityGenerator` so the street grid and these objects change independently; the
/// generator calls each function once and stores its list under the member the function names.
class CityObjectsLayout {
public:
    /// "speedCameras": ten cameras with ids 0 to 9 across long straight avenues, far enough from the
    /// avenue's ends for a run-up past 200 km/h, clear of the parked car half way along each street.
    static nlohmann::json SpeedCameras();
};
