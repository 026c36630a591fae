/*
 * Keeps car input records in creation order and finds them by id, with one registry cached for the
 * whole program.
 */
#include "vehicle/ControlsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace {
engine::Ref<ControlsManager> g_instance;
}

ControlsManager* ControlsManager::Instance() {
    if (ControlsManager* cached = g_instance.Get()) return cached;
    ControlsManager* found = engine::GameObject::FindObjectOfType<ControlsManager>();
    g_instance = found;
    return found;
}

std::shared_ptr<CarControls> ControlsManager::CreateControl(std::string_view id) {
    auto record = std::make_shared<CarControls>(std::string(id));
    _controls.push_back(record);
    return record;
}

std::shared_ptr<CarControls> ControlsManager::GetControls(std::string_view id) const {
    // Searches oldest first, so a repeated id keeps returning its earliest record.
    for (const auto& record : _controls)
        if (record->id == id) return record;
    return nullptr;
}

void ControlsManager::OnDestroy() {
    // Another registry may be the cached one, so an instance clears the cache only when it is that
    // one.
    if (g_instance.Get() == this) g_instance.Reset();
}
