/*
 * Reads two balances from the store every frame, eases the shown numbers towards them and writes
 * the result to the texts. Awake picks the text components for the 2D or 3D case, the first
 * OnEnable copies the balances so the counters begin without a roll, and Update then does the
 * rolling. The coins fields hold the targets and the auxcoins fields what is on screen.
 */
#include "ui/ShowCoins.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"

namespace {

// Moves `shown` towards `balance`, snaps it in the last coins and sets the growing cue.
void Roll(float balance, float& shown, float slowGap, engine::Animator* animator, const char* flag) {
    const float gap = balance - shown;
    // A loss gives a negative gap, so it takes the fast rate. For silver in a 0.02 s frame, a gap
    // of 100 moves by 16 (rate 8), while a gap of 200 moves by 8 (rate 2).
    const float rate = gap < slowGap ? 8.0f : 2.0f;
    // Capping the fraction at 1 keeps a long frame from carrying the counter past the balance.
    shown += gap * std::clamp(engine::Time::deltaTime() * rate, 0.0f, 1.0f);
    if (balance > shown) {
        if (balance - shown <= ShowCoins::kSnapGap) shown = balance;
        // The cue is still set in the frame that snaps; the next step finds both values equal and
        // clears it. A falling balance leaves the flag as it was until the counter arrives.
        if (animator) animator->SetBool(flag, true);
    } else if (balance < shown) {
        if (shown - balance <= ShowCoins::kSnapGap) shown = balance;
    } else if (animator) {
        animator->SetBool(flag, false);
    }
}

}  // namespace

void ShowCoins::Reflect(engine::TypeBuilder<ShowCoins>& type) {
    type.Field("_is3D", &ShowCoins::_is3D)
        .Field("_coins1", &ShowCoins::_coins1)
        .Field("_coins2", &ShowCoins::_coins2)
        .Field("_animatorCoinsSilver", &ShowCoins::_animatorCoinsSilver)
        .Field("_animatorCoinsGold", &ShowCoins::_animatorCoinsGold)
        .Method("UpdateCoins", &ShowCoins::UpdateCoins);
}

void ShowCoins::Awake() {
    engine::GameObject* silver = _coins1.Get();
    engine::GameObject* gold = _coins2.Get();
    if (_is3D) {
        _3DCoin1 = silver ? silver->GetComponent<engine::TextMesh>() : nullptr;
        _3DCoin2 = gold ? gold->GetComponent<engine::TextMesh>() : nullptr;
    } else {
        _canvasCoin1 = silver ? silver->GetComponent<engine::Text>() : nullptr;
        _canvasCoin2 = gold ? gold->GetComponent<engine::Text>() : nullptr;
    }
    Show();
}

void ShowCoins::ReadBalances() {
    MyStore* store = MyStore::Instance();
    // Without a store or a currency entry the last known balances stay in place, so the counters
    // hold instead of dropping to zero.
    if (!store) return;
    store->BuildAndLoad();  // the counters may start before the store's first frame
    if (auto silver = store->FindCurrency(eCurrency::coin1)) coins1 = silver->stock();
    if (auto gold = store->FindCurrency(eCurrency::coin2)) coins2 = gold->stock();
}

void ShowCoins::OnEnable() {
    // A later enable does not copy the balances again: the counter resumes from the number it last
    // showed and rolls to whatever changed meanwhile.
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
    const std::string silver = Configuration::NumberToString(auxcoins1, 0);
    const std::string gold = Configuration::NumberToString(auxcoins2, 0);
    if (_is3D) {
        if (auto* t = _3DCoin1.Get()) t->SetText(silver);
        if (auto* t = _3DCoin2.Get()) t->SetText(gold);
    } else {
        if (auto* t = _canvasCoin1.Get()) t->text = silver;
        if (auto* t = _canvasCoin2.Get()) t->text = gold;
    }
}
