/*
 * Holds start-up until the remote configuration has arrived or a time limit ends, then loads the
 * next scene. OnEnable either sets a shared atomic flag itself or subscribes a handler that does.
 * WaitForFetch polls that flag once a frame, so the scene is loaded from the routine and not from
 * the fetch's thread.
 */
#include "core/startup/InitGame.h"

#include "core/Logger.h"
#include "core/loading/LoadingManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "platform/AnalyticsUtils.h"
#include "platform/RemoteConfigManager.h"

void InitGame::Reflect(engine::TypeBuilder<InitGame>& type) { type.Field("_fetchTimeout", &InitGame::_fetchTimeout); }
CITYDRIVE_REGISTER_COMPONENT(InitGame)

InitGame::~InitGame() = default;

void InitGame::OnDestroy() { Unsubscribe(); }

// Called by both WaitForFetch and OnDestroy; the reset turns the second call into a no-op.
void InitGame::Unsubscribe() {
    if (!_fetchSubscription) return;
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) remote->RemoveFetchCompleted(*_fetchSubscription);
    _fetchSubscription.reset();
}

void InitGame::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    Logger::LogMessage("InitGame", "InitGame started", logType::debug);
    LoadingManager* loading = LoadingManager::Instance();
    if (loading != nullptr) loading->ShowCrossPromotion(true);
    // Without a manager the flag stays false and the chain waits out the full limit.
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) {
        if (remote->IsInitialized()) {
            _readyToLoad->store(true);
        } else {
            // Runs at once when the fetch completes between the check and here; otherwise on the
            // fetch's thread, where it only sets the flag the routine polls.
            std::weak_ptr<std::atomic<bool>> flag = _readyToLoad;
            // The handler captures no pointer to this component, so a call that comes after its
            // destruction finds the flag gone and does nothing.
            _fetchSubscription = remote->AddFetchCompleted([flag] {
                if (auto f = flag.lock()) f->store(true);
            });
        }
    }
    if (loading != nullptr) loading->SendStep();
    _fetchWatch.SetSeconds(_fetchTimeout);
    _fetchWatch.Start();
    StartRoutine(WaitForFetch());
}

engine::Routine InitGame::WaitForFetch() {
    while (!_readyToLoad->load() && !_fetchWatch.Expired()) co_await engine::NextFrame();
    Unsubscribe();
    if (LoadingManager* loading = LoadingManager::Instance()) loading->SendStep();
    AnalyticsUtils::CheckSendInitGame();
    engine::SceneManager::Instance().LoadScene(kNextScene);
}
