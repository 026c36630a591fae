#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/ReferralRemoteSettings.h"
#include "rewards/referralPendingList.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The referral system's manager, for the whole process: reads the remote referral settings, on a
/// device that has shared an invitation asks the invitation service which friends' sender rewards are
/// due and keeps them in "ReferralPending.bin", and reports once per process that it is ready.
///
/// Singleton kept across scenes: the first one registers, a later copy destroys its own object.
class ReferralManager : public engine::Component {
public:
    using IntializeDelegate = std::function<void()>;
    using HandlerId = std::uint64_t;
    using NamesCallback = std::function<void(const std::vector<std::string>&)>;

    /// What the manager reaches of the invitation service. Empty links answer as noted.
    struct Links {
        /// Asks the service for the display names of the invited friends whose sender reward is due;
        /// `answer` runs once on the main thread, with an empty list on failure. When empty the
        /// answer is the empty list at once (no service: nothing is due).
        std::function<void(NamesCallback answer)> openedInvitations;
    };
    static Links& Services();

    static void Reflect(engine::TypeBuilder<ReferralManager>& type);

    /// The registered manager, or null.
    static ReferralManager* Instance();

    /// Adds a handler of the ready event; handlers run in the order they were added.
    static HandlerId AddIntializeHandler(IntializeDelegate handler);
    static void RemoveIntializeHandler(HandlerId id);

    /// Starts the referral system (once; later calls do nothing). The ready event is raised on every
    /// path: now when referrals are off or nothing was shared, else when the service has answered.
    void Initialize();
    /// True once the ready event has been raised in this process.
    static bool IsReady();

    /// Reads the file into the pending list; false (the list unchanged) when it is missing or unreadable.
    bool LoadFile();
    /// Writes the pending list to the file; false when it could not be written.
    bool SaveFile();
    bool PersistentFileExists() const;
    /// An invitation has been shared from this device.
    static bool IsDynamicLinkShared();
    /// The player arrived through an invitation: marks the pending list as referred, in the
    /// running manager and in the file (so it holds even before the manager exists). A file that
    /// cannot be read is left as it is. False when nothing could be written.
    static bool MarkReferred();

    const ReferralRemoteSettings& ReferralRemoteValues() const { return referralValues; }
    referralPendingList& PendingReferralRewards() { return pendingReferralRewards; }
    bool Initialized() const { return referralInitialized; }

    /// Forgets the handlers and the ready state (tests).
    static void ResetForTests();

    bool _debug = false;
    std::filesystem::path persistentFile;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOpenedInvitations(const std::vector<std::string>& names);
    static void RaiseIntializeEvent();

    bool referralInitialized = false;
    bool _registered = false;
    ReferralRemoteSettings referralValues;
    referralPendingList pendingReferralRewards;
};
