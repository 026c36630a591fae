#pragma once
#include <string>
#include <vector>

#include "core/CarTypes.h"

/// What the player sees of a car outside the 3D model: its display name and its picture, shown by
/// the carousel, the result screen, the gift and prize popups and the celebrations.
class CarInformationList {
public:
    struct CarInfo {
        eCar _carType = eCar::carGolf;
        /// Asset path of the car's rendered picture.
        std::string _render;
        /// The display name as shown (not a text key).
        std::string _name;
    };

    /// The first entry of that car, or null.
    const CarInfo* GetInfoCar(eCar car) const;

    std::vector<CarInfo> _carInfoList;
};
