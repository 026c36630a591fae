#pragma once

/// The kind of device the game runs on; it chooses the platform layer of KvAds.
enum class RuntimePlatform {
    LinuxEditor,    ///< the desktop build (editor layer)
    WindowsEditor,  ///< the desktop build on the other desktop system (editor layer)
    Android,
    IPhonePlayer,
    Other,          ///< a platform the game has no layer for
};
