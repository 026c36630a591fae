#pragma once

/// Registers the car's component types for the template documents. The program calls it at
/// start-up (a static library would otherwise drop registrations nothing refers to).
class VehicleComponents {
public:
    static void Register();
};
