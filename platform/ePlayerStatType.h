#pragma once

/// The player's spending category, as stored under "PlayerStatType".
enum class ePlayerStatType : int { uncategorized = 0, noSpender = 1, lowNPSpenders = 2, highNPSpenders = 3, churner = 4 };
