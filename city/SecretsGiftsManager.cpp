/*
 * Decides which gifts below it are live, either by a random draw or from the flags the gifts
 * stored themselves. The first enable runs `Setup`, which compares the stored date of the last set
 * with the clock and calls `DrawNewSet` or `RestoreSet`. After that each scene load leads, half a
 * second later, to `AfterSceneLoad`, which fits the gifts to the current run. A collected gift
 * reports back through `removeSecretGiftActive`, which updates the live list before it calls the
 * listeners.
 */
#include "city/SecretsGiftsManager.h"

#include <algorithm>
#include <chrono>

#include "city/SecretGift.h"
#include "city/TrafficContext.h"
#include "core/DateTimeText.h"
#include "core/DeviceClock.h"
#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeBuilder.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/RemoteConfigManager.h"

namespace {

// Held as a bare pointer and not owned: a clock set here must outlive its use or be replaced by
// null first.
const DeviceClock* g_clock = nullptr;
const DeviceClock& Clock() { return g_clock ? *g_clock : DeviceClock::System(); }

constexpr const char* kLastGiftDate = "LastGiftDate";

}  // namespace

void SecretsGiftsManager::Reflect(engine::TypeBuilder<SecretsGiftsManager>& type) {
    type.Field("_maxSecretGiftsActives", &SecretsGiftsManager::_maxSecretGiftsActives)
        .Field("_HoursToGiftsRotation", &SecretsGiftsManager::_HoursToGiftsRotation);
}

engine::Random& SecretsGiftsManager::Draws() {
    static engine::Random source(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return source;
}

void SecretsGiftsManager::SetDeviceClock(const DeviceClock* clock) { g_clock = clock; }

SecretsGiftsManager::~SecretsGiftsManager() {
    // `OnDestroy` does the same; the exchange zeroes the id, so whichever runs second finds
    // nothing to remove.
    if (_sceneListener) engine::SceneManager::Instance().RemoveSceneLoadedListener(std::exchange(_sceneListener, 0));
}

void SecretsGiftsManager::OnDestroy() {
    // The scene manager outlives this manager: its loads must no longer reach it.
    if (_sceneListener) engine::SceneManager::Instance().RemoveSceneLoadedListener(std::exchange(_sceneListener, 0));
}

void SecretsGiftsManager::OnEnable() {
    // A second pass would register another scene listener and lose the id of the first.
    if (_enabledOnce) return;
    _enabledOnce = true;
    Setup();
    // The scene that made this manager has loaded already: its run is looked at as a later one's.
    Invoke([this] { AfterSceneLoad(); }, kSceneLoadDelay, "AfterSceneLoad");
    _sceneListener = engine::SceneManager::Instance().AddSceneLoadedListener([this](engine::Scene&, engine::LoadSceneMode) {
        Invoke([this] { AfterSceneLoad(); }, kSceneLoadDelay, "AfterSceneLoad");
    });
}

void SecretsGiftsManager::Setup() {
    // The remote values replace whatever the scene gave these two fields.
    _HoursToGiftsRotation = static_cast<int>(RemoteConfigManager::GetValueLong("HoursToGiftsRotation"));
    _maxSecretGiftsActives = static_cast<int>(RemoteConfigManager::GetValueLong("MaxSecretGiftsActives"));
    _secretsGifts.clear();
    for (SecretGift* gift : GetComponentsInChildren<SecretGift>(true)) _secretsGifts.emplace_back(gift);

    const std::string stored = engine::PlayerPrefs::GetString(kLastGiftDate, "");
    const DateTime now = Clock().LocalNow();
    // Unreadable text counts as no set at all.
    const std::optional<DateTime> parsed = stored.empty() ? std::nullopt : DateTimeText::FromUsGeneral(stored);
    Logger::LogMessage("SecretsGiftsManager", "stored set \"" + stored + "\"", logType::debug);
    Logger::LogMessage("SecretsGiftsManager", "now " + DateTimeText::ToUsGeneral(now), logType::debug);
    Logger::LogMessage("SecretsGiftsManager", "read as " + (parsed ? DateTimeText::ToUsGeneral(*parsed) : std::string("nothing")),
                       logType::debug);
    if (parsed) _lastDateGiftsRotation = *parsed;
    // Fractional hours count: with a rotation of 6, a set 5.9 hours old is restored and one of 6.0
    // is drawn anew. A stored date ahead of the clock gives negative hours, which restores the set
    // for any rotation of 0 or more.
    const double hours = parsed ? std::chrono::duration<double, std::ratio<3600>>(now - *parsed).count() : 0.0;
    if (!parsed || hours >= _HoursToGiftsRotation)
        DrawNewSet(now);
    else
        RestoreSet();
}

void SecretsGiftsManager::DrawNewSet(DateTime now) {
    // Only a fresh draw arms `ShowGift`; a restored set is not announced.
    _canShowNewGifts = true;
    _lastDateGiftsRotation = now;
    engine::PlayerPrefs::SetString(kLastGiftDate, DateTimeText::ToUsGeneral(now));
    _secretGiftsActives.clear();
    const int count = static_cast<int>(_secretsGifts.size());
    // The walk ends: never more than there are gifts, none for a maximum of 0 or less, and a lone
    // gift (whose draw in [0, 1) could never be 1) is taken directly.
    const int wanted = std::min(_maxSecretGiftsActives, count);
    auto take = [this](SecretGift& gift) {
        _secretGiftsActives.emplace_back(&gift);
        gift.setIsActive(true);
        // The upper bound is exclusive, so r runs from 1 to 100: 1 to 90 gives bills (90 %), 91 to
        // 99 ingots (9 %) and 100 the mystery object (1 %).
        const int r = Draws().Range(1, 101);
        const eGiftType kind = r <= 90 ? eGiftType::bills : r <= 99 ? eGiftType::ingots : eGiftType::mysteryObject;
        gift.setGiftType(static_cast<int>(kind));
    };
    if (wanted > 0 && count == 1) take(*_secretsGifts[0]);
    // Each visit takes a gift with a chance of 1 in `count`, and the index wraps round until
    // enough are taken. With 10 gifts and 3 wanted, one round takes one gift on average, so
    // several rounds are usual. The `getIsActive` check keeps a gift from being taken twice.
    for (int i = 0; wanted > 0 && count > 1 && static_cast<int>(_secretGiftsActives.size()) < wanted; i = (i + 1) % count) {
        SecretGift* gift = _secretsGifts[static_cast<std::size_t>(i)].Get();
        if (Draws().Range(0, count) == 1 && gift && !gift->getIsActive()) take(*gift);
    }
    // Gifts not drawn may still have 1 stored from the last set; writing 0 keeps a later restore
    // from bringing them back.
    for (const auto& gift : _secretsGifts) {
        if (!gift) continue;
        const bool live = std::any_of(_secretGiftsActives.begin(), _secretGiftsActives.end(), [&](const auto& g) { return g == gift; });
        gift->setIsActive(live);
    }
}

void SecretsGiftsManager::RestoreSet() {
    _secretGiftsActives.clear();
    for (const auto& gift : _secretsGifts) {
        if (!gift) continue;
        gift->manageActivation();
        if (gift->getIsActive()) _secretGiftsActives.push_back(gift);
    }
}

void SecretsGiftsManager::AfterSceneLoad() {
    const TrafficContext::Run run = TrafficContext::CurrentRun();
    if (run == TrafficContext::Run::None) return;
    // Hides the objects only: the stored flags and `_isActive` stay as they are, so
    // `manageActivation` can show the same gifts again after a later load.
    if (run == TrafficContext::Run::Mission) {
        for (const auto& gift : _secretGiftsActives)
            if (gift) gift->gameObject()->SetActive(false);
        return;
    }
    // With nothing on the live list it is rebuilt from the stored flags; otherwise the list stands
    // and the gifts just take their stored state again.
    if (_secretGiftsActives.empty()) return RestoreSet();
    for (const auto& gift : _secretsGifts)
        if (gift) gift->manageActivation();
}

bool SecretsGiftsManager::getOpenGift() { return std::exchange(_openGift, false); }

bool SecretsGiftsManager::ShowGift() {
    // An empty set leaves the announcement armed, as the flag is cleared only when true is
    // returned.
    if (!_canShowNewGifts || _secretGiftsActives.empty()) return false;
    _canShowNewGifts = false;
    return true;
}

void SecretsGiftsManager::removeSecretGiftActive(SecretGift& gift) {
    // Both the list and the flag change before the listeners run, so they see the gift gone
    // already.
    std::erase_if(_secretGiftsActives, [&](const auto& g) { return g.Get() == &gift; });
    _openGift = true;
    // A listener may remove itself while it is called.
    const auto listeners = _claimListeners;
    // Since the copy is walked, a listener removed by another during this round is still called
    // once more.
    for (const auto& [id, listener] : listeners) listener();
}

int SecretsGiftsManager::AddGiftClaimedListener(std::function<void()> listener) {
    // Ids count up from 1 and are not reused after a removal.
    const int id = _nextListener++;
    _claimListeners[id] = std::move(listener);
    return id;
}

void SecretsGiftsManager::RemoveGiftClaimedListener(int id) { _claimListeners.erase(id); }
