/*
 * Shifts an object vertically after the remote configuration has arrived. Start either raises the
 * shared flag itself or subscribes to the fetch, and in both cases starts the routine, which
 * checks the flag each frame and then makes the move. An open subscription is dropped by the
 * routine or by OnDestroy, whichever comes first.
 */
#include "rewards/screens/UISafeAreaBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "platform/KvAds.h"
#include "platform/RemoteConfigManager.h"

void UISafeAreaBanner::Reflect(engine::TypeBuilder<UISafeAreaBanner>& type) {
    type.Field("_positionBannerSafeArea", &UISafeAreaBanner::_positionBannerSafeArea)
        .Field("_positionScreen", &UISafeAreaBanner::_positionScreen);
}

void UISafeAreaBanner::Start() {
    RemoteConfigManager* remote = RemoteConfigManager::Instance();
    if (!remote || remote->IsInitialized()) {
        // No manager: the built-in values are all there will be.
        *_readyToLoad = true;
    } else {
        // Runs at once when the fetch completed in between; the handler only sets the flag.
        _subscribed = true;
        _subscription = remote->AddFetchCompleted([ready = _readyToLoad] { *ready = true; });
    }
    StartRoutine(MoveWhenReady());
}

engine::Routine UISafeAreaBanner::MoveWhenReady() {
    while (!*_readyToLoad) co_await engine::NextFrame{};
    // Clearing _subscribed after the removal keeps OnDestroy from removing the same subscription
    // twice.
    if (_subscribed) {
        if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) remote->RemoveFetchCompleted(_subscription);
        _subscribed = false;
    }
    KvAds* ads = KvAds::GetInstance();
    // Without an advert service the object takes the plain screen offset, even when the remote
    // switch is on.
    const bool banner = RemoteConfigManager::adsRemoteController().banner_enabled && ads && ads->IsAdsEnabled();
    transform()->Translate(engine::Vector3(0.0f, banner ? _positionBannerSafeArea : _positionScreen, 0.0f), true);
    _moved = true;
}

void UISafeAreaBanner::OnDestroy() {
    if (!_subscribed) return;
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) remote->RemoveFetchCompleted(_subscription);
    _subscribed = false;
}
