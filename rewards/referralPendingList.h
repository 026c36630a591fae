#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The referral state kept in "ReferralPending.bin": whether this player arrived through an
/// invitation and still awaits the receiver reward, and the invited friends whose sender reward is due.
struct referralPendingList {
    bool IsReferred = false;
    std::vector<std::string> PendingNodes;

    void SetReferred(bool value) { IsReferred = value; }
    bool CheckIsReferred() const { return IsReferred; }
    bool GetReferred() const { return IsReferred; }
    const std::vector<std::string>& GetPendingNodes() const { return PendingNodes; }
    /// Appends `names`, in order.
    void AddPendingRewards(const std::vector<std::string>& names);
    /// Removes and returns the last pending name; the empty text when none is left.
    std::string GetPendingReward();

    /// {"IsReferred": bool, "PendingNodes": [text...]}, keys in this order.
    std::string ToJson() const;
    /// The list in `text`; none when it is not such an object (a member of the wrong type counts as
    /// not such an object, so a damaged file never half-replaces the state).
    static std::optional<referralPendingList> FromJson(std::string_view text);
};
