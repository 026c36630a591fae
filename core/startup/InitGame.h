#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/startup/StartupWatchdog.h"
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The second link of the start-up chain, activated by the launcher: shows the splash, waits for the
/// first remote-configuration fetch (one that completed earlier counts at once) and loads
/// "SceneLoadResources". Counts start-up steps 3 (fetch wait begun) and 4 (fetch completed).
class InitGame : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<InitGame>& type);
    ~InitGame() override;

    /// True once the first fetch has completed (or its watchdog gave up).
    bool ReadyToLoad() const { return _readyToLoad->load(); }

    /// The scene the chain continues in.
    static constexpr const char* kNextScene = "SceneLoadResources";
    /// Real seconds the chain waits for the first fetch before going on with the built-in values.
    float _fetchTimeout = 15.0f;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForFetch();
    void Unsubscribe();

    // Set by the fetch-completed handler, which runs on the fetch's worker thread.
    std::shared_ptr<std::atomic<bool>> _readyToLoad = std::make_shared<std::atomic<bool>>(false);
    std::optional<std::uint64_t> _fetchSubscription;
    StartupWatchdog _fetchWatch{"the first remote-configuration fetch", 15.0f};
    bool _enabledOnce = false;
};
