#pragma once
#include <deque>
#include <functional>

#include "core/MissionTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "missions/BonusPrefabIngame.h"
#include "vehicle/BaseIngameUIComponent.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

/// The stunt-bonus feed: drift, hang-time, overtake and crash events of the bus become labels that
/// slide in one at a time on one holder. A repeat of the label on screen updates it in place and
/// holds it longer; other stunts wait in a queue, where a repeat of the oldest one updates it.
class GuiGameInfo : public BaseIngameUIComponent {
public:
    using BonusType = BonusPrefabIngame::BonusType;
    struct BonusElementQueued {
        BonusType typeQueued = BonusType::Drift;
        int amountQueued = 0;
        bool operator==(const BonusElementQueued&) const = default;
    };
    struct Links {
        /// The quest-toast queue's answer to whether a label may go on screen now; empty: always.
        std::function<bool()> bonusCanBePlaced;
    };
    static Links& Services();
    static void Reflect(engine::TypeBuilder<GuiGameInfo>& type);

    engine::Ref<engine::GameObject> _infoHolder;
    engine::TemplateRef _bonusPrefab;
    float _maxTimeIdle = 3.0f;

    void ShowPause() override {}
    void HidePause() override {}
    /// A new run: the queue and the crash baseline start over (a restart in place shows only its
    /// own run's crashes).
    void GameInitialized() override;
    void GameFinished() override {}
    void CarInitialized() override;
    void ControlsInitialized() override {}

    void OnDriftSucced(int amount) { OnBonus(BonusType::Drift, amount); }
    void OnHangTimeSucced(int amount) { OnBonus(BonusType::HangTime, amount); }
    void OnOvertakeSucced(int amount) { OnBonus(BonusType::OverTakes, amount); }
    /// `IAcar`: 0 a crash of the player's car, 1 a crash into a traffic car.
    void OnCrashSucced(int IAcar);
    /// True when no label is on the holder (the quest toasts ask before they slide in).
    bool HolderIsFree() const;

    const std::deque<BonusElementQueued>& Queue() const { return _bonusQueue; }
    BonusPrefabIngame* Label() const { return _instanceBonus.Get(); }
    float CrashAmount() const { return _crashAmount; }
    float HoldTime() const { return _timer; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnBonus(BonusType type, int amount);
    void Enqueue(BonusElementQueued element);
    bool CrashCounts(int IAcar) const;
    void ShowNext();

    engine::Ref<BonusPrefabIngame> _instanceBonus;
    std::deque<BonusElementQueued> _bonusQueue;
    BonusElementQueued _elementQueued;
    float _timer = 0.0f;
    float _crashAmount = 0.0f;
    eMission _missionType = eMission::Freeride;
};
