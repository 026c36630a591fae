#pragma once

/// Registers the start-up chain's component types with the engine, and those of the loading
/// screens and the referral manager it starts, so the start-up scenes' documents can name them.
/// The program calls it once at start-up.
class StartupComponents {
public:
    static void Register();
};
