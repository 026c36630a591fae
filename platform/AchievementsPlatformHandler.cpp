/*
 * Forwards achievement calls to the owner's game services; the two progress reports first test
 * Logued() and send nothing when it is false.
 */
#include "platform/AchievementsPlatformHandler.h"

#include <memory>

#include "platform/SocialPlatformHandler.h"

void AchievementsPlatformHandler::UnlockingAchievement(const std::string& id) {
    if (!_owner.Logued()) return;
    _owner.services().ReportProgress(id, 100.0);
}

void AchievementsPlatformHandler::IncrementAchievement(const std::string& id, double progress) {
    if (!_owner.Logued()) return;
    _owner.services().ReportProgress(id, progress);
}

void AchievementsPlatformHandler::ShowAchievements() { _owner.services().ShowAchievementsUI(); }

void AchievementsPlatformHandler::ShowAchievementsDescriptions(const std::function<void()>& callback) { (void)callback; }

void AchievementsPlatformHandler::getAchievement(const std::string& pId, AchievementCallback callback) {
    if (!callback) return;
    // The id and the callback are captured by value because the list may arrive after this method
    // has returned. An id that the list lacks leads to no call from here.
    _owner.services().LoadAchievements([pId, callback](std::vector<LocalGameServices::Achievement> list) {
        for (const auto& a : list) {
            if (a.id == pId) {
                callback(a);
                return;
            }
        }
    });
    callback(std::nullopt);
}
