/*
 * Runs the referral start-up and tells its listeners when it is settled. Initialize reads the
 * remote settings and either raises the ready event at once or asks the invitation service, whose
 * answer is merged with the stored list, saved and then announced. Handlers and the raised flag
 * live outside the component, so listeners can register before a manager exists. MarkReferred
 * works without a manager too, writing straight to the same file that LoadFile and SaveFile use.
 */
#include "rewards/ReferralManager.h"

#include <system_error>
#include <utility>

#include "core/EncryptedDataFile.h"
#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/RemoteConfigManager.h"

namespace {
constexpr const char* kClass = "ReferralManager";
constexpr const char* kFileName = "ReferralPending.bin";
constexpr const char* kSharedKey = "DynamicLinkShared";
constexpr const char* kDebugName = "Referral tester";

engine::Ref<ReferralManager> g_instance;

struct Handlers {
    std::vector<std::pair<ReferralManager::HandlerId, ReferralManager::IntializeDelegate>> list;
    // Ids start at 1 and are not reused, so removing an old id can't hit a newer handler.
    ReferralManager::HandlerId next = 1;
    bool raised = false;
};
// A function-local static is built on first use, which makes registration work however early it
// comes.
Handlers& EventState() {
    static Handlers handlers;
    return handlers;
}
}  // namespace

ReferralManager::Links& ReferralManager::Services() {
    static Links links;
    return links;
}

void ReferralManager::Reflect(engine::TypeBuilder<ReferralManager>& type) { type.Field("_debug", &ReferralManager::_debug); }
CITYDRIVE_REGISTER_COMPONENT(ReferralManager)

ReferralManager* ReferralManager::Instance() { return g_instance.Get(); }

void ReferralManager::Awake() {
    // A second copy leaves before _registered is set, so its OnDestroy can't clear the instance
    // that belongs to the first.
    if (g_instance.Get() != nullptr && g_instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    g_instance = this;
    _registered = true;
    // Only a root object is kept across scenes here; a manager placed under a parent shares that
    // parent's lifetime.
    if (transform()->parent() == nullptr) DontDestroyOnLoad(gameObject());
    pendingReferralRewards = {};
}

void ReferralManager::OnDestroy() {
    if (_registered && g_instance.Get() == this) g_instance.Reset();
}

// A handler added after the event has been raised is stored but not called, so a latecomer must
// ask IsReady first.
ReferralManager::HandlerId ReferralManager::AddIntializeHandler(IntializeDelegate handler) {
    Handlers& state = EventState();
    const HandlerId id = state.next++;
    state.list.emplace_back(id, std::move(handler));
    return id;
}

void ReferralManager::RemoveIntializeHandler(HandlerId id) {
    auto& list = EventState().list;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first == id) {
            list.erase(it);
            return;
        }
    }
}

bool ReferralManager::IsReady() { return EventState().raised; }

void ReferralManager::ResetForTests() { EventState() = {}; }

void ReferralManager::RaiseIntializeEvent() {
    Handlers& state = EventState();
    if (state.raised) return;  // once per process, whichever path got here
    // Set before the handlers run: one that asks IsReady gets true, and one that leads back here
    // doesn't start a second round.
    state.raised = true;
    // Over a copy: a handler usually removes itself while the event runs.
    const auto handlers = state.list;
    // Each copied handler is looked up in the live list again. If handler 1 removes handler 2,
    // then 2 is still in the copy but no longer live, and is skipped. One added during the round
    // is not in the copy and isn't called.
    for (const auto& [id, handler] : handlers) {
        const auto& live = EventState().list;
        bool stillThere = false;
        for (const auto& entry : live) stillThere = stillThere || entry.first == id;
        if (stillThere && handler) handler();
    }
}

bool ReferralManager::IsDynamicLinkShared() { return engine::PlayerPrefs::GetInt(kSharedKey, 0) == 1; }

void ReferralManager::Initialize() {
    if (referralInitialized) return;
    // Set before the service is asked, so a second call while the answer is outstanding sends no
    // second request.
    referralInitialized = true;
    referralValues = ReferralRemoteSettings::FromJson(RemoteConfigManager::GetValueString("ReferralRemoteValues"));
    if (_debug || referralValues.referral_enabled) {
        // The path is set only when referrals are on or in debug mode. Otherwise it stays empty,
        // and LoadFile and SaveFile return false without touching the disk.
        persistentFile = engine::DataFolder::File(kFileName);
        if (_debug || IsDynamicLinkShared()) {
            // The answer may come after this object is destroyed, so the callback holds a Ref,
            // checked on arrival, instead of a bare this.
            engine::Ref<ReferralManager> self(this);
            auto answer = [self](const std::vector<std::string>& names) {
                if (ReferralManager* manager = self.Get()) {
                    manager->OnOpenedInvitations(names);
                } else {
                    RaiseIntializeEvent();  // the manager went; start-up must still hear that referrals are settled
                }
            };
            if (Services().openedInvitations) {
                Services().openedInvitations(answer);
            } else {
                answer({});
            }
            // The answer raises the event. Falling through would announce readiness before the
            // stored and new names are in the list.
            return;
        }
    }
    RaiseIntializeEvent();
}

void ReferralManager::OnOpenedInvitations(const std::vector<std::string>& names) {
    // Loading replaces the whole list in memory, so it must come before the new names are added;
    // the save then writes old and new together.
    if (PersistentFileExists()) LoadFile();
    if (_debug) {
        pendingReferralRewards.AddPendingRewards({kDebugName});
        pendingReferralRewards.SetReferred(true);
    } else {
        pendingReferralRewards.AddPendingRewards(names);
    }
    SaveFile();
    // Raised whatever SaveFile returned, so a failed write can't hold up the listeners.
    RaiseIntializeEvent();
}

bool ReferralManager::MarkReferred() {
    Logger::LogMessage(kClass, "Referred by an invitation", logType::debug);
    // The running manager is marked before the file is tried, so it can count as referred even
    // when this method returns false.
    if (ReferralManager* manager = Instance()) manager->pendingReferralRewards.SetReferred(true);
    // Builds the path itself because persistentFile is empty until Initialize has run.
    const std::filesystem::path file = engine::DataFolder::File(kFileName);
    referralPendingList list;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        EncryptedDataFile::Result read = EncryptedDataFile::Read(file, kClass);
        std::optional<referralPendingList> stored =
            read.status == EncryptedDataFile::Status::Loaded ? referralPendingList::FromJson(read.text) : std::nullopt;
        // The player's pending rewards are never written over by a fresh list.
        if (!stored) return false;
        list = std::move(*stored);
    }
    list.SetReferred(true);
    return EncryptedDataFile::Write(file, list.ToJson(), kClass);
}

bool ReferralManager::PersistentFileExists() const {
    std::error_code ec;
    return !persistentFile.empty() && std::filesystem::exists(persistentFile, ec);
}

bool ReferralManager::LoadFile() {
    if (persistentFile.empty()) return false;
    // A file that cannot be used is set aside (kept for recovery) and its last good copy used.
    std::optional<referralPendingList> list;
    // The callback accepts a text only if it parses as a list, and keeps the parsed result. Each
    // call overwrites the previous one, so after a successful load the list belongs to the
    // accepted text.
    EncryptedDataFile::Result read = EncryptedDataFile::Load(persistentFile, kClass, [&](const std::string& text) {
        list = referralPendingList::FromJson(text);
        return list.has_value();
    });
    if (read.status != EncryptedDataFile::Status::Loaded) return false;
    pendingReferralRewards = std::move(*list);
    return true;
}

bool ReferralManager::SaveFile() {
    if (persistentFile.empty()) return false;
    return EncryptedDataFile::Write(persistentFile, pendingReferralRewards.ToJson(), kClass);
}
