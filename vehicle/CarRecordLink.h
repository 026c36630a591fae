#pragma once
#include <memory>

class CarController;
class CarControls;

/// The input record of a car, fetched from the scene's controls registry by the car's id. A car is
/// given its id and record after its template is built, so the special-vehicle components ask
/// again each frame until the record exists.
class CarRecordLink {
public:
    /// The record of `car`: the one already fetched, else the registry's record for the car's id
    /// (or the car's own); null while neither exists.
    CarControls* Get(const CarController* car);
    /// True when the record's special-action flag is set this frame.
    bool Special(const CarController* car);

private:
    std::shared_ptr<CarControls> _controls;
};
