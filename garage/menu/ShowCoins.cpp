/*
 * Shows the silver and gold balances as counters that roll towards the store's stock. Each frame
 * UpdateCoins reads the balances into `coins1` and `coins2`, Roll moves the shown `auxcoins1` and
 * `auxcoins2` after them, and Show writes the texts.
 */
#include "garage/menu/ShowCoins.h"

#include <algorithm>
#include <cmath>

#include "core/Configuration.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"

namespace {

// Moves `shown` towards `balance` and snaps it in the last coins; tells whether it is growing.
void Roll(float balance, float& shown, float slowGap, engine::Animator* animator, const char* flag) {
    const float gap = balance - shown;
    const float rate = gap < slowGap ? 8.0f : 2.0f;
    // Covers a share of the gap: at rate 2 and a frame of 0.02 s, 4% of it, so 40 of 1000 coins.
    // The clamp keeps a long frame from overshooting the balance.
    shown += gap * std::clamp(engine::Time::deltaTime() * rate, 0.0f, 1.0f);
    if (balance > shown) {
        // A share of the gap alone would only creep closer; the snap makes both values equal, and
        // the next frame then clears the flag.
        if (balance - shown <= ShowCoins::kSnapGap) shown = balance;
        if (animator) animator->SetBool(flag, true);
    } else if (balance < shown) {
        if (shown - balance <= ShowCoins::kSnapGap) shown = balance;
    } else if (animator) {
        animator->SetBool(flag, false);
    }
}

}  // namespace

void ShowCoins::Reflect(engine::TypeBuilder<ShowCoins>& type) {
    type.Field("_coins1", &ShowCoins::_coins1)
        .Field("_coins2", &ShowCoins::_coins2)
        .Field("_animatorCoinsSilver", &ShowCoins::_animatorCoinsSilver)
        .Field("_animatorCoinsGold", &ShowCoins::_animatorCoinsGold)
        .Method("UpdateCoins", &ShowCoins::UpdateCoins);
}

void ShowCoins::ReadBalances() {
    MyStore* store = MyStore::Instance();
    // Without a store the last balances stay.
    if (!store) return;
    store->BuildAndLoad();  // the counters may start before the store's first frame
    if (auto silver = store->FindCurrency(eCurrency::coin1)) coins1 = silver->stock();
    if (auto gold = store->FindCurrency(eCurrency::coin2)) coins2 = gold->stock();
}

void ShowCoins::OnEnable() {
    // Only the first enabling jumps to the balance; later ones keep the shown value, so coins
    // gained meanwhile roll in.
    if (_enabledOnce) return;
    _enabledOnce = true;
    ReadBalances();
    auxcoins1 = coins1;
    auxcoins2 = coins2;
    Show();
}

void ShowCoins::Update() { UpdateCoins(); }

void ShowCoins::UpdateCoins() {
    ReadBalances();
    Roll(coins1, auxcoins1, kSilverSlowGap, _animatorCoinsSilver.Get(), "addSilverCoins");
    Roll(coins2, auxcoins2, kGoldSlowGap, _animatorCoinsGold.Get(), "addGoldCoins");
    Show();
}

void ShowCoins::Show() {
    if (auto* t = _coins1.Get()) t->text = Configuration::NumberToString(auxcoins1, 0);
    if (auto* t = _coins2.Get()) t->text = Configuration::NumberToString(auxcoins2, 0);
}
