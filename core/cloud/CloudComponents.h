#pragma once

/// Registers the cloud save's component types with the engine's type registry (safe to repeat).
class CloudComponents {
public:
    static void Register();
};
