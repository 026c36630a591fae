/*
 * Counts the session, starts the dependency check and completes the start-up on the main thread.
 * The worker's answer is stored in a shared Handover, and Update picks it up, runs StartupStep
 * once and from then on dispatches links and queued invitation actions. StartupStep subscribes to
 * links only when the dependencies are available, and OnDynamicLink ends that subscription after
 * handling a link.
 */
#include "platform/ServicesInit.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StoredCounter.h"
#include "platform/AnalyticsManager.h"
#include "platform/AnalyticsUtils.h"
#include "platform/DeepLinkService.h"
#include "platform/PushMessagingManager.h"
#include "platform/RemoteConfigManager.h"

namespace {
engine::Ref<ServicesInit> g_instance;
void Debug(const std::string& line) { Logger::LogMessage("ServicesInit", line, logType::debug); }
}  // namespace

ServicesInit::Links& ServicesInit::Services() {
    static Links links;
    return links;
}

MainThreadQueue<std::function<void()>>& ServicesInit::InviteActions() {
    static MainThreadQueue<std::function<void()>> queue;
    return queue;
}

ServicesInit::ServicesInit(std::shared_ptr<ServicesDependencies> dependencies) : _dependencies(std::move(dependencies)) {
    if (!_dependencies) _dependencies = std::make_shared<ServicesDependencies>();
}

ServicesInit* ServicesInit::Instance() { return g_instance.Get(); }

void ServicesInit::Awake() {
    if (!g_instance) g_instance = this;
}

void ServicesInit::OnDestroy() {
    // Only the registered instance may clear the pointer and the link subscription. Destroying a
    // later copy leaves both in place.
    if (g_instance.Get() == this) {
        g_instance = nullptr;
        DeepLinkService::Unsubscribe();
    }
}

void ServicesInit::OnEnable() {
    // Enabling the component again must not count a second session or start a second check.
    if (_counted) return;
    _counted = true;
    _session = engine::StoredCounter::Increment("session_counter");

    engine::Ref<ServicesInit> self(this);
    // The weak pointer lets the worker notice that the component's Handover is gone and drop its
    // answer. The component itself is reached only inside the callback, which Update runs.
    std::weak_ptr<Handover> handover = _handover;
    _dependencies->CheckAndFixDependenciesAsync([self, handover](const std::string& status) {
        // Worker thread: hand the step over and nothing else.
        auto shared = handover.lock();
        if (!shared) return;
        {
            std::lock_guard lock(shared->mutex);
            shared->callback = [self, status] {
                if (ServicesInit* s = self.Get()) s->StartupStep(status);
            };
        }
        InviteActions().Clear();
        // Set last, after the callback is stored and old invitation actions are cleared. Update
        // tests this flag first, so it cannot see a half-finished handover or run an action that
        // is about to be cleared.
        shared->loaded.store(true);
    });
}

void ServicesInit::Update() {
    if (!_handover->loaded.load()) return;
    std::function<void()> step;
    {
        std::lock_guard lock(_handover->mutex);
        // The step is taken under the lock but run outside it, so the mutex is not held during
        // start-up. The flag stays true while the callback is emptied: later frames skip the step
        // and go on to the links and actions.
        step = std::move(_handover->callback);
        _handover->callback = nullptr;
    }
    if (step) step();
    DeepLinkService::DispatchPending();
    if (auto action = InviteActions().TryTake()) {
        if (*action) (*action)();
    }
}

void ServicesInit::StartupStep(const std::string& status) {
    if (status != ServicesDependencies::kAvailable) {
        engine::Log::Error(fmt::format("Could not resolve all the services' dependencies: {}", status));
    } else {
        _dependencies->SetCrashCollectionEnabled(true);
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->SetAnalyticsCollectionEnabled(true);
        _initialized = true;
        AnalyticsUtils::SendAppStarted();
        engine::Ref<ServicesInit> self(this);
        DeepLinkService::Subscribe([self](const std::string& link) {
            if (ServicesInit* s = self.Get()) s->OnDynamicLink(link);
        });
    }
    // Reached on both branches, so remote configuration and push messaging are initialised even
    // when the dependency check failed.
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) remote->Initialize();
    if (PushMessagingManager* push = PushMessagingManager::Instance()) push->Initialize();
}

void ServicesInit::OnDynamicLink(const std::string& link) {
    Debug("Game start from a referral link");
    // Session 1 passes and session 2 or later stops here. This return and the one for a refused
    // link leave the subscription in place.
    if (_session > 1) {
        Debug("Not the first session: the invitation link is ignored");
        return;
    }
    const std::optional<std::string> text = DeepLinkService::Sanitize(link);
    if (!text) {
        engine::Log::Warning("Invitation link too long; ignored");
        return;
    }
    // The referred mark is set before the store is tried and does not depend on its result. Only
    // the analytics events require an accepted invitation.
    if (Services().setReferred) Services().setReferred(true);
    const auto& store = Services().storeDynamicLinkInvitation;
    if (store && store(*text)) {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
            analytics->LogEvent("referral_share_instalation");
            analytics->LogEvent("referral_share_instalation_android");
        }
        Debug("Store Invitation Success");
    }
    DeepLinkService::Unsubscribe();
}
