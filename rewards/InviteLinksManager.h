#pragma once
#include <string>

/// The invitation links of the referral system: what the services start-up hands over when the game
/// was opened from a friend's link.
class InviteLinksManager {
public:
    /// Stored settings: the received invitation link, this player's id, an invitation was shared.
    static constexpr const char* kDynamicLinkReceived = "DynamicLinkReceived";
    static constexpr const char* kUniqueIdentifier = "UniqueIdentifier";
    static constexpr const char* kDynamicLinkShared = "DynamicLinkShared";

    /// Keeps the link of the first launch: false (nothing stored) from the second session on
    /// ("session_counter", 1 when absent) or when a link is stored already.
    static bool StoreDynamicLinkInvitation(const std::string& link);
};
