#pragma once

/// The submenus of the settings screen (also the sections of the pause screen).
enum class ConfigSubMenuType { About = 0, Connect = 1, ConnectAndroid = 2, Language = 3, Controls = 4, SoundDisplay = 5 };
