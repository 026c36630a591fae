/*
 * Turns two remote numbers into whole coin amounts within a fixed range, and picks between them by
 * currency.
 */
#include "rewards/screens/RewardedCoins.h"

#include <algorithm>
#include <cmath>

#include "platform/RemoteConfigManager.h"

int RewardedCoins::Silver() {
    const double value = RemoteConfigManager::GetValueDouble("rewarded_silver");
    // NaN and the infinities stop here, so the cast below gets a finite number; 0.9 passes and
    // truncates to 0.
    if (!std::isfinite(value) || value <= 0.0) return 0;
    return static_cast<int>(std::min(value, static_cast<double>(kMaxCoins)));
}

int RewardedCoins::Gold() {
    return static_cast<int>(std::clamp<long long>(RemoteConfigManager::GetValueLong("rewarded_gold"), 0, kMaxCoins));
}

int RewardedCoins::For(eCurrency currency) { return currency == eCurrency::coin2 ? Gold() : Silver(); }
