#pragma once
#include <functional>
#include <map>
#include <vector>

#include "core/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DeviceClock;
class SecretGift;
namespace engine {
class Random;
template <class T> class TypeBuilder;
}

/// Keeps a few of the secret gifts below it live at a time and draws a new set every few hours by
/// the device clock (remote "HoursToGiftsRotation", default 6; "MaxSecretGiftsActives" gifts, default
/// 3). The set's date is stored as "LastGiftDate" (en-US text). Present in the city and in the
/// menu scene, which asks it to announce a new set.
class SecretsGiftsManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SecretsGiftsManager>& type);
    ~SecretsGiftsManager() override;

    /// The live gifts (the pause screens and the map light their zones).
    const std::vector<engine::Ref<SecretGift>>& getSecretGiftsActives() const { return _secretGiftsActives; }
    /// Every gift below the manager, taken when it was first enabled.
    const std::vector<engine::Ref<SecretGift>>& getSecretsGifts() const { return _secretsGifts; }
    /// Whether a gift was collected since the last call; clears it.
    bool getOpenGift();
    /// Announces a new set once: true when it is new and not empty (the menu shows "GuiNewGift"
    /// then), false otherwise.
    bool ShowGift();
    /// A gift was collected: off the live list, `OnGiftClaimed` raised, the open-gift flag set.
    void removeSecretGiftActive(SecretGift& gift);

    /// `OnGiftClaimed`: heard when a gift is collected. Returns an id for removal.
    int AddGiftClaimedListener(std::function<void()> listener);
    void RemoveGiftClaimedListener(int id);

    /// The clock the sets are dated by (the device's by default; null restores it).
    static void SetDeviceClock(const DeviceClock* clock);

    /// The sets' own source, seeded from the clock at first use: every set is a new draw, and the
    /// traffic's (the global one) keeps its sequence.
    static engine::Random& Draws();

    /// How long after a scene load the gifts are set for the run.
    static constexpr float kSceneLoadDelay = 0.5f;

    int _maxSecretGiftsActives = 3;
    int _HoursToGiftsRotation = 1;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Setup();
    void DrawNewSet(DateTime now);
    void RestoreSet();
    void AfterSceneLoad();

    std::vector<engine::Ref<SecretGift>> _secretsGifts;
    std::vector<engine::Ref<SecretGift>> _secretGiftsActives;
    DateTime _lastDateGiftsRotation = DateTimeMinValue();
    bool _canShowNewGifts = false;
    bool _openGift = false;
    bool _enabledOnce = false;
    int _sceneListener = 0;
    std::map<int, std::function<void()>> _claimListeners;
    int _nextListener = 1;
};
