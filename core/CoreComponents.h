#pragma once

/// Registers the component types of the core game folder with the engine, so scene and template
/// documents can name them. The program calls it once at start-up: a static library would otherwise
/// drop the object files that only documents refer to, and their registrations with them.
class CoreComponents {
public:
    static void Register();
};
