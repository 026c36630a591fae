#pragma once

/// Registers the run controller's component types with the engine's type registry (safe to repeat).
class RunComponents {
public:
    static void Register();
};
