/*
 * Keeps one controller reachable through `g_instance` and routes the screen manager's outgoing
 * messages to it. Awake registers the first controller, OnEnable installs the send hook, and
 * OnDestroy takes both away again.
 */
#include "multiplayer/MultiplayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "ui/GuiManager.h"

namespace {
engine::Ref<MultiplayerController> g_instance;
}  // namespace

void MultiplayerController::Reflect(engine::TypeBuilder<MultiplayerController>& type) {
    type.Field("_useGPS", &MultiplayerController::_useGPS);
}
CITYDRIVE_REGISTER_COMPONENT(MultiplayerController)

MultiplayerController* MultiplayerController::Instance() {
    if (MultiplayerController* registered = g_instance.Get()) return registered;
    if (engine::World::Current() == nullptr) return nullptr;
    MultiplayerController* found = engine::GameObject::FindObjectOfType<MultiplayerController>();
    // Registering the find spares later calls the search and lets its OnDestroy clean up.
    if (found != nullptr) found->Register();
    return found;
}

void MultiplayerController::Register() {
    g_instance = this;
    _registered = true;
}

void MultiplayerController::Awake() {
    if (g_instance.Get() != nullptr && g_instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Register();
}

void MultiplayerController::OnEnable() {
    // A duplicate turned away in Awake never registered, so it must not install the hook.
    if (!_registered) return;
    // The screen manager's scene-change message comes here.
    GuiManager::Services().sendPacket = [](const std::string& message) {
        if (MultiplayerController* controller = g_instance.Get()) controller->SendPacket(message);
    };
}

void MultiplayerController::OnDestroy() {
    // A duplicate's destruction must not clear the hook and reference that belong to the
    // registered controller.
    if (!_registered || g_instance.Get() != this) return;
    g_instance.Reset();
    GuiManager::Services().sendPacket = nullptr;
}

void MultiplayerController::SendPacket(const std::string& message) {
    // Dropped: the game-side messages have no transport binding yet.
    (void)message;
}
