/*
 * Fills in a bonus label and brings it into view through the fade states inherited from
 * ShowInfoIngame. SetValues does the work: it writes the name, picks the frame, fits the width
 * once, restarts the fade if needed and writes the signed amount.
 */
#include "missions/BonusPrefabIngame.h"

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/LanguageManager.h"
#include "vehicle/HudText.h"

void BonusPrefabIngame::Reflect(engine::TypeBuilder<BonusPrefabIngame>& type) {
    type.Inherit<ShowInfoIngame>()
        .Field("_typeBonusText", &BonusPrefabIngame::_typeBonusText)
        .Field("_bonusAmount", &BonusPrefabIngame::_bonusAmount)
        .Field("_topBarBonus", &BonusPrefabIngame::_topBarBonus)
        .Field("_topBarPenalty", &BonusPrefabIngame::_topBarPenalty);
}

const char* BonusPrefabIngame::TextKey(BonusType type) {
    switch (type) {
    case BonusType::Drift: return "lbl_drift";
    case BonusType::HangTime: return "lbl_hangtime";
    case BonusType::OverTakes: return "lbl_overtakes";
    case BonusType::Crash: return "lbl_crash";
    }
    return "";
}

void BonusPrefabIngame::SetValues(BonusType type, float amount) {
    const LanguageManager* language = LanguageManager::Instance();
    // Language files are outside text: markup in a translation must not restyle the label.
    if (_typeBonusText) _typeBonusText->text = HudText::EscapeRichText(language != nullptr ? language->GetValue(TextKey(type)) : "");
    _type = type;
    const bool crash = type == BonusType::Crash;
    // The sign comes from the type and not from `amount`, so a crash is passed as a positive
    // number.
    std::string amountText = crash ? "-" : "+";
    if (_topBarPenalty) _topBarPenalty->SetActive(crash);
    if (_topBarBonus) _topBarBonus->SetActive(!crash);
    // The width is fitted once, on the first call that has a name text, and after that text is set
    // because the measurement depends on it.
    if (!_initialized && _typeBonusText) {
        _initialized = true;
        auto* label = engine::RectTransform::Of(gameObject());
        _initialSize = label->sizeDelta.x;
        // A long translation widens the label instead of spilling out of it.
        const float preferred = _typeBonusText->LayoutInput(0).preferred;
        const float room = engine::RectTransform::Of(_typeBonusText->gameObject())->rect().width;
        // A text preferring 180 in a room of 150 widens the label by 30.
        if (preferred > room) label->sizeDelta.x = _initialSize + (preferred - room);
    }
    if (State() == StateFadeQuestIngame::FadeOut) {
        // Back in from where it is, without a jump.
        SetStateTime(std::max(0.0f, _timeFade - StateTime()));
        SetState(StateFadeQuestIngame::FadeIn);
    } else if (State() == StateFadeQuestIngame::Hidden) {
        SetStateTime(0.0f);
        SetState(StateFadeQuestIngame::FadeIn);
    }
    amountText += Configuration::NumberToString(amount, 0);
    if (_bonusAmount) _bonusAmount->text = amountText;
}

// `_type` is unchanged too, and the next SetValues picks the frame afresh from its own type.
void BonusPrefabIngame::SetPenalty() {
    if (_topBarBonus) _topBarBonus->SetActive(false);
    if (_topBarPenalty) _topBarPenalty->SetActive(true);
}
