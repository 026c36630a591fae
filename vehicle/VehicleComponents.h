#pragma once

/// Registers the car's component types for the template documents. The program calls it at
/// start-up (a static library would otherwise drop registrations nothing refers to). It also
/// makes the coin store read its cars from the car templates.
class VehicleComponents {
public:
    static void Register();
};
