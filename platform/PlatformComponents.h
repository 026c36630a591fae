#pragma once

/// Registers the component types of the platform folder with the engine (see CoreComponents).
class PlatformComponents {
public:
    static void Register();
};
