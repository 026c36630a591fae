#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Moves its object up once the remote configuration is known: by `_positionBannerSafeArea` when a
/// banner advert is shown (the remote "banner_enabled" switch and adverts on), else by
/// `_positionScreen`. Created before the first remote fetch, it waits for the fetch to complete.
class UISafeAreaBanner : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UISafeAreaBanner>& type);

    /// True once the object has been moved.
    bool Moved() const { return _moved; }

    float _positionBannerSafeArea = 0.0f;
    float _positionScreen = 0.0f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine MoveWhenReady();

    // Set by the fetch-completed event, which may arrive on the fetch's worker thread; shared so a
    // late event never writes into a destroyed component.
    std::shared_ptr<std::atomic<bool>> _readyToLoad = std::make_shared<std::atomic<bool>>(false);
    std::uint64_t _subscription = 0;
    bool _subscribed = false;
    bool _moved = false;
};
