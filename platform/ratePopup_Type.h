#pragma once

/// Which rate prompt the remote settings ask for.
enum class ratePopup_Type : int { None = 0, starsRate = 1, StoreRate = 2, SecondVariant = 3 };
