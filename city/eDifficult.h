#pragma once

/// A mission's traffic density: the share of free spawn points a zone uses.
enum class eDifficult : int { easy = 0, medium = 1, hard = 2, none = 3 };
