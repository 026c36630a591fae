/*
 * Carries push tokens and sender names from the delivering threads to the main thread, where they
 * are only logged. The static Deliver methods tag each item and put it on one process-wide queue,
 * which needs no manager to exist. Update drains that queue once Initialize has been called; until
 * then items stay queued unless ResetService drops them.
 */
#include "platform/PushMessagingManager.h"

#include "core/Debug2.h"

using DebugWrapper::Debug2;
#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "platform/MainThreadQueue.h"

namespace {
engine::Ref<PushMessagingManager> g_instance;

struct Arrival {
    bool isToken = false;
    std::string text;
};
// Built on first use, so a delivery may come before any manager has woken.
MainThreadQueue<Arrival>& Arrivals() {
    static MainThreadQueue<Arrival> queue;
    return queue;
}

/// Sender names come from outside: printable ASCII only, bounded.
std::string PrintableSender(const std::string& from) {
    std::string text;
    for (char c : from) {
        if (text.size() == PushMessagingManager::kMaxSenderLength) break;
        const auto u = static_cast<unsigned char>(c);
        text += (u >= 0x20 && u < 0x7f) ? c : '?';
    }
    return text;
}
}  // namespace

PushMessagingManager* PushMessagingManager::Instance() { return g_instance.Get(); }

void PushMessagingManager::Awake() {
    if (g_instance && g_instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    g_instance = this;
}

void PushMessagingManager::OnDestroy() {
    // A destroyed duplicate also gets here and must not clear the first instance's registration.
    if (g_instance.Get() == this) g_instance = nullptr;
}

void PushMessagingManager::Initialize() { _initialized = true; }

void PushMessagingManager::Update() {
    if (!_initialized) return;
    while (auto arrival = Arrivals().TryTake()) {
        if (arrival->isToken) OnTokenReceived(arrival->text);
        else OnMessageReceived(arrival->text);
    }
}

void PushMessagingManager::OnTokenReceived(const std::string& token) {
    (void)token;  // a registration token identifies the device: it stays out of every log
    Logger::LogMessage("PushMessagingManager", "Received a push registration token", logType::debug);
    Debug2::Log("Push: registration token received");
}

void PushMessagingManager::OnMessageReceived(const std::string& from) {
    // The in-memory debug log also writes the line to the engine log.
    Debug2::Log("Received a new message from: " + PrintableSender(from));
}

void PushMessagingManager::DeliverToken(std::string token) { Arrivals().Push({true, std::move(token)}); }
void PushMessagingManager::DeliverMessage(std::string from) { Arrivals().Push({false, std::move(from)}); }
void PushMessagingManager::ResetService() { Arrivals().Clear(); }
