/*
 * Shows bonus and crash labels one at a time. Game messages either refresh the label on screen,
 * when its type matches, or go into a queue; Update takes the next element once the previous label
 * is gone and starts the fade-out when its time is up. The shared _timer belongs to the current
 * label and restarts whenever that label is refreshed, so a steadily growing bonus stays visible.
 */
#include "missions/GuiGameInfo.h"

#include <cmath>

#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "vehicle/HudGame.h"
#include "vehicle/HudText.h"

// One set of links serves every instance; it is created on the first call and can be filled before
// any panel exists.
GuiGameInfo::Links& GuiGameInfo::Services() {
    static Links links;
    return links;
}

void GuiGameInfo::Reflect(engine::TypeBuilder<GuiGameInfo>& type) {
    type.Field("_infoHolder", &GuiGameInfo::_infoHolder)
        .Field("_bonusPrefab", &GuiGameInfo::_bonusPrefab)
        .Field("_maxTimeIdle", &GuiGameInfo::_maxTimeIdle);
}

void GuiGameInfo::Awake() {
    GameMessenger::AddListener(GameMessageType::UpdateDrift, this, &GuiGameInfo::OnDriftSucced);
    GameMessenger::AddListener(GameMessageType::UpdateHangTime, this, &GuiGameInfo::OnHangTimeSucced);
    GameMessenger::AddListener(GameMessageType::UpdateOverTake, this, &GuiGameInfo::OnOvertakeSucced);
    GameMessenger::AddListener(GameMessageType::UpdateCrash, this, &GuiGameInfo::OnCrashSucced);
}

void GuiGameInfo::OnDestroy() {
    GameMessenger::RemoveListener(GameMessageType::UpdateDrift, this, &GuiGameInfo::OnDriftSucced);
    GameMessenger::RemoveListener(GameMessageType::UpdateHangTime, this, &GuiGameInfo::OnHangTimeSucced);
    GameMessenger::RemoveListener(GameMessageType::UpdateOverTake, this, &GuiGameInfo::OnOvertakeSucced);
    GameMessenger::RemoveListener(GameMessageType::UpdateCrash, this, &GuiGameInfo::OnCrashSucced);
}

void GuiGameInfo::GameInitialized() {
    _bonusQueue.clear();
    _crashAmount = 0.0f;
    _missionType = HudGame::MissionType();
}

void GuiGameInfo::CarInitialized() { _missionType = HudGame::MissionType(); }

// Inactive labels under the holder count as occupying it too. Without a holder the answer is true.
bool GuiGameInfo::HolderIsFree() const {
    if (_instanceBonus) return false;
    engine::GameObject* holder = _infoHolder.Get();
    return holder == nullptr || holder->GetComponentInChildren<BonusPrefabIngame>(true) == nullptr;
}

// Amounts are replaced, not summed: a queued drift of 100 followed by one of 150 becomes 150.
void GuiGameInfo::Enqueue(BonusElementQueued element) {
    _elementQueued = element;
    // Only the oldest element merges: a drift behind a hang time still waits its own turn.
    if (!_bonusQueue.empty() && _bonusQueue.front().typeQueued == element.typeQueued) {
        _bonusQueue.front().amountQueued = element.amountQueued;
        return;
    }
    _bonusQueue.push_back(element);
}

void GuiGameInfo::OnBonus(BonusType type, int amount) {
    if (amount <= 0) return;
    if (BonusPrefabIngame* label = _instanceBonus.Get(); label != nullptr && label->Type() == type) {
        _timer = 0.0f;
        label->SetValues(type, static_cast<float>(amount));
        return;
    }
    Enqueue({type, amount});
}

// In a race only car index 0 counts; the other listed modes accept any index.
bool GuiGameInfo::CrashCounts(int IAcar) const {
    switch (_missionType) {
    case eMission::Race: return IAcar == 0;
    case eMission::Park:
    case eMission::Checkpoint:
    case eMission::Arrive:
    case eMission::Truck:
    case eMission::Extreme:
    case eMission::Random:
    case eMission::DragRace: return true;
    default: return false;
    }
}

void GuiGameInfo::OnCrashSucced(int IAcar) {
    const float penalty = static_cast<float>(HudGame::PenalizationScore());
    const bool counts = CrashCounts(IAcar);
    // Only the growth of the penalty since the last crash label is news.
    const int amount = static_cast<int>(HudText::RoundHalfEven(std::fabs(penalty - _crashAmount)));
    if (BonusPrefabIngame* label = _instanceBonus.Get()) {
        // Returning here leaves _crashAmount as it was, so this growth is included in the next
        // crash label.
        if (!(counts && label->Type() == BonusType::Crash) || penalty == 0.0f) {
            label->SetPenalty();
            return;
        }
        _timer = 0.0f;
        label->SetValues(BonusType::Crash, static_cast<float>(amount));
    } else {
        if (!counts || penalty == 0.0f) return;
        Enqueue({BonusType::Crash, amount});
    }
    _crashAmount = penalty;
}

// The queue must not be empty. The head is removed before the checks below, so an element that
// cannot be shown is lost instead of being tried again every frame.
void GuiGameInfo::ShowNext() {
    const BonusElementQueued head = _bonusQueue.front();
    _bonusQueue.pop_front();
    _timer = 0.0f;
    // A bonus whose turn comes while a quest toast is up is dropped, not held back.
    if (Services().bonusCanBePlaced && !Services().bonusCanBePlaced()) return;
    engine::GameObject* holder = _infoHolder.Get();
    if (holder == nullptr || _bonusPrefab.empty()) return;
    holder->SetActive(true);
    engine::GameObject* made = engine::Template::Instantiate(_bonusPrefab, holder->transform());
    auto* label = made != nullptr ? made->GetComponent<BonusPrefabIngame>() : nullptr;
    if (label == nullptr) {
        // An instance without the label component is destroyed at once, as nothing would keep
        // track of it in the holder.
        if (made != nullptr) Destroy(made);
        return;
    }
    _instanceBonus = label;
    label->SetValues(head.typeQueued, static_cast<float>(head.amountQueued));
    label->EnableFade();
}

void GuiGameInfo::Update() {
    if (!_bonusQueue.empty() && !_instanceBonus) ShowNext();
    BonusPrefabIngame* label = _instanceBonus.Get();
    if (label == nullptr) return;
    const StateFadeQuestIngame state = label->State();
    // Time counts only while the label fades in or stands idle; in other states it is left to
    // finish, and DisableFade is not called again.
    if (state != StateFadeQuestIngame::FadeIn && state != StateFadeQuestIngame::Idle) return;
    _timer += engine::Time::deltaTime();
    if (_timer >= _maxTimeIdle) label->DisableFade();
}
