#pragma once

/// Registers the garage's components with the engine so scene documents and templates can name them.
/// The program calls it once at start-up (a static library would otherwise drop the registrations).
struct GarageComponents {
    static void Register();
};
