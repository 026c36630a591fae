#pragma once

/// Registers the screen, fade, layout, camera and sound components of this folder and their
/// enumerations with the engine's type table, so scenes and templates can name them ("GuiManager",
/// "SoundManager", "FadeScreen", ...) and write scenes and modes by name ("SceneMenu",
/// "ScaleToFit"). A static library drops registrations nothing refers to, so the program calls this
/// at start-up; calling it again is harmless.
class ScreenTypes {
public:
    static void Register();
};
