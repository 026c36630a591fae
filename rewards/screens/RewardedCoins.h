#pragma once
#include "core/eCurrency.h"

/// The coins one rewarded video of the coin offers pays, from the remote values "rewarded_silver"
/// (read as a number and truncated) and "rewarded_gold". A wild remote value is held between 0 and
/// kMaxCoins, so it can neither wrap round nor take coins away.
class RewardedCoins {
public:
    static constexpr int kMaxCoins = 1000000000;

    static int Silver();
    static int Gold();
    /// Silver for coin1, gold for coin2.
    static int For(eCurrency currency);
};
