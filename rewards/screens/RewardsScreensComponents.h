#pragma once

/// Registers the reward screens' components and enumerations with the engine's type table, so the
/// templates can name them ("CelebrationPopUp", "GuiInsufficientCoins", ...). A static library drops
/// registrations nothing refers to, so the program calls this at start-up; again is harmless.
class RewardsScreensComponents {
public:
    static void Register();
};
