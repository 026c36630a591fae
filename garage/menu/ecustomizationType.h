#pragma once

/// The kind of list the garage's lower panel shows.
enum class ecustomizationType : int { None = 0, Upgrades = 1, Accesories = 2, Paints = 3, Categories = 4 };
