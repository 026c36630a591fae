#pragma once

/// Registers the match's component types with the engine's type registry (safe to repeat).
class MultiplayerComponents {
public:
    static void Register();
};
