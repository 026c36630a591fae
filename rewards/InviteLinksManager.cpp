/*
 * Stores an invitation link at most once, during the first session.
 */
#include "rewards/InviteLinksManager.h"

#include "core/Logger.h"
#include "engine/storage/PlayerPrefs.h"

bool InviteLinksManager::StoreDynamicLinkInvitation(const std::string& link) {
    // A counter of 1 with no stored key passes; a counter of 2 is refused even if no link was ever
    // kept.
    if (engine::PlayerPrefs::GetInt("session_counter", 1) >= 2 || engine::PlayerPrefs::HasKey(kDynamicLinkReceived)) {
        Logger::LogMessage("InviteLinksManager", "Invitation link not stored: not the first launch, or one is kept already",
                           logType::debug);
        return false;
    }
    engine::PlayerPrefs::SetString(kDynamicLinkReceived, link);
    return true;
}
