#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/LocalGameServices.h"

class SocialPlatformHandler;

/// Achievement reports to the game services; every call does nothing while the player is not
/// signed in.
class AchievementsPlatformHandler {
public:
    using AchievementCallback = std::function<void(const std::optional<LocalGameServices::Achievement>&)>;

    explicit AchievementsPlatformHandler(SocialPlatformHandler& owner) : _owner(owner) {}

    /// Reports `id` as complete (progress 100).
    void UnlockingAchievement(const std::string& id);
    /// Reports progress 0..100 for `id`.
    void IncrementAchievement(const std::string& id, double progress);
    /// Opens the platform's achievements screen.
    void ShowAchievements();
    /// Does nothing; the callback is never called.
    void ShowAchievementsDescriptions(const std::function<void()>& callback);
    /// Calls `callback` at once with none, then again with the achievement `pId` once the list has
    /// arrived and holds it.
    void getAchievement(const std::string& pId, AchievementCallback callback);

private:
    SocialPlatformHandler& _owner;
};
