#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Text;
class TextMesh;
template <class T> class TypeBuilder;
}  // namespace engine

/// The silver and gold counters of the menus: they start at the wallet's balances and roll towards
/// every new balance (fast for small changes and losses, slowly for large grants, exact at the end),
/// with an animator cue while a balance grows. The counters are canvas texts, or 3D texts when
/// `_is3D` is set; either is taken from `_coins1` and `_coins2` when the component is created.
class ShowCoins : public engine::Component {
public:
    /// Silver and gold gaps from which a grant rolls slowly.
    static constexpr float kSilverSlowGap = 150.0f;
    static constexpr float kGoldSlowGap = 20.0f;
    /// Within this many coins the counter jumps to the balance.
    static constexpr float kSnapGap = 3.0f;

    static void Reflect(engine::TypeBuilder<ShowCoins>& type);

    /// One counting step towards the balances (also run every frame).
    void UpdateCoins();

    float ShownSilver() const { return auxcoins1; }
    float ShownGold() const { return auxcoins2; }

    bool _is3D = false;
    engine::Ref<engine::GameObject> _coins1;
    engine::Ref<engine::GameObject> _coins2;
    engine::Ref<engine::Animator> _animatorCoinsSilver;
    engine::Ref<engine::Animator> _animatorCoinsGold;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ReadBalances();
    void Show();

    engine::Ref<engine::Text> _canvasCoin1, _canvasCoin2;
    engine::Ref<engine::TextMesh> _3DCoin1, _3DCoin2;
    float coins1 = 0.0f, coins2 = 0.0f;
    float auxcoins1 = 0.0f, auxcoins2 = 0.0f;
    bool _enabledOnce = false;
};
