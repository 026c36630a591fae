#pragma once

/// Traffic density of a mission. The integers are template data, so they never change.
enum class eDifficult : int { easy = 0, medium = 1, hard = 2, none = 3 };
