#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "platform/MainThreadQueue.h"
#include "platform/ServicesDependencies.h"

/// Brings up the outside services at the start of every session.
///
/// Counts the session, runs the dependency check (its answer arrives on a worker thread and is only
/// handed over; the start-up step runs on the main thread), switches crash reporting and analytics
/// on, starts the remote configuration and push messaging, and listens for the invitation link that
/// opened the app. Every frame it also runs one action that the invitation code queued.
class ServicesInit : public engine::Component {
public:
    /// What the start-up reaches in parts of the game built elsewhere (the referral system), installed
    /// by the program (app/GameLinks). Empty links do nothing.
    struct Links {
        /// Marks the pending-referral list as referred.
        std::function<void(bool)> setReferred;
        /// Stores the invitation link; true when accepted.
        std::function<bool(const std::string&)> storeDynamicLinkInvitation;
    };
    static Links& Services();

    /// The invitation code's main-thread actions (any thread may add; one runs per frame).
    static MainThreadQueue<std::function<void()>>& InviteActions();

    /// Uses `dependencies` for the check (a default stand-in answering "available" when null).
    explicit ServicesInit(std::shared_ptr<ServicesDependencies> dependencies = {});

    /// The first instance; later copies do not replace it.
    static ServicesInit* Instance();
    /// True once the dependencies were found available.
    bool Initialized() const { return _initialized; }
    /// The session number of this process (1 on the first launch).
    int Session() const { return _session; }
    ServicesDependencies& dependencies() { return *_dependencies; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// What the worker thread hands over; shared so a late answer never touches a destroyed component.
    struct Handover {
        std::mutex mutex;
        std::function<void()> callback;
        std::atomic<bool> loaded{false};
    };

    void StartupStep(const std::string& status);
    void OnDynamicLink(const std::string& link);

    std::shared_ptr<ServicesDependencies> _dependencies;
    std::shared_ptr<Handover> _handover = std::make_shared<Handover>();
    bool _initialized = false;
    bool _counted = false;
    int _session = 0;
};
