#pragma once
#include "engine/core/Ref.h"
#include "vehicle/ShowInfoIngame.h"

namespace engine {
class GameObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

/// One stunt-bonus label of the feed: the stunt's name and "+amount" on the bonus frame, or
/// "-amount" on the penalty frame for a crash.
class BonusPrefabIngame : public ShowInfoIngame {
public:
    enum class BonusType : int { Drift = 0, HangTime = 1, OverTakes = 2, Crash = 3 };
    static void Reflect(engine::TypeBuilder<BonusPrefabIngame>& type);
    /// The language key of a type's name: "lbl_" + the member name in lower case.
    static const char* TextKey(BonusType type);

    engine::Ref<engine::Text> _typeBonusText, _bonusAmount;
    engine::Ref<engine::GameObject> _topBarBonus, _topBarPenalty;

    /// Shows `amount` of `type`; a label on its way out comes back in.
    void SetValues(BonusType type, float amount);
    /// Switches to the penalty frame, text unchanged.
    void SetPenalty();
    BonusType Type() const { return _type; }

private:
    float _initialSize = 0.0f;
    bool _initialized = false;
    BonusType _type = BonusType::Drift;
};
