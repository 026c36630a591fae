/*
 * Scans the list for a car; resizing the list can invalidate the returned pointer.
 */
#include "core/CarInformationList.h"

const CarInformationList::CarInfo* CarInformationList::GetInfoCar(eCar car) const {
    for (const auto& info : _carInfoList)
        if (info._carType == car) return &info;
    return nullptr;
}
