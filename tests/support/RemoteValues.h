#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "platform/LocalRemoteConfigService.h"
#include "platform/RemoteConfigManager.h"

namespace testsupport {

/// A remote configuration over the JSON values `json` (written to `file`), fetched as the game fetches
/// it, on a new object `name`; `step` runs a frame until the fetch has landed. Null when it never does.
template <class Step>
RemoteConfigManager* StartRemoteValues(const std::filesystem::path& file, const std::string& json, const char* name,
                                       Step step) {
    LocalRemoteConfigService::Options options;
    options.file = file;
    std::ofstream(options.file) << json;
    auto* manager = engine::GameObject::Create(name)->AddComponent<RemoteConfigManager>(
        std::make_unique<LocalRemoteConfigService>(options));
    manager->Initialize();
    // The fetch ends on a worker thread: this bounds a wait, it measures no speed.
    for (int i = 0; i < 5000 && !manager->IsInitialized(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    return manager->IsInitialized() ? manager : nullptr;
}

}  // namespace testsupport
