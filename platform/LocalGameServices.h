#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/LocalSavedGames.h"

/// Our stand-in for the game-services platform: sign-in, scores and leaderboards, player profiles,
/// achievements and event counters, kept in "game_services.json" in the data folder.
///
/// Answers come back as callbacks on the main thread from `Tick` (the handler calls it every
/// frame), never from inside the request, as the real platform answers later. The sign-in answers
/// after a configurable delay of real time, with a configurable outcome, or never.
class LocalGameServices {
public:
    enum class SignIn { Succeed, Refuse, Never };

    struct Settings {
        SignIn signIn = SignIn::Succeed;
        double signInDelaySeconds = 0.5;
        std::string localUserId = "local";
        std::string localUserName = "Player";
        /// The saved games' store, device and answers (taken at construction; later changes go to
        /// `SavedGames().settings`).
        LocalSavedGames::Settings savedGames;
    };
    /// The settings a handler made without explicit services starts with (the program's options
    /// set them; by default the class defaults).
    static Settings& DefaultSettings();

    struct Score {
        std::string userId;
        std::int64_t value = 0;
        int rank = 0;
    };
    struct Profile {
        std::string userId;
        std::string displayName;
        std::string image;  // picture asset of the player
    };
    struct Achievement {
        std::string id;
        double percentCompleted = 0.0;
        bool completed = false;
    };

    /// `file` empty keeps everything in memory only (tests).
    explicit LocalGameServices(Settings settings, std::filesystem::path file = {});
    LocalGameServices();

    Settings settings;

    /// Makes this the active social platform.
    void Activate() { _active = true; }
    bool Active() const { return _active; }
    /// Asks to sign the local user in; `done(success)` comes from a later Tick (or never).
    void Authenticate(std::function<void(bool)> done);
    bool IsAuthenticated() const { return _authenticated; }
    const std::string& LocalUserName() const { return settings.localUserName; }
    /// Number of authentication requests made (tests check that none was made).
    int AuthenticateRequests() const { return _authRequests; }

    /// Keeps the best score per user and leaderboard.
    void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done = {});
    /// The leaderboard's scores, best first, ranks from 1.
    void LoadScores(const std::string& leaderboardId, std::function<void(std::vector<Score>)> done);
    /// Profiles of the known users among `userIds`, in the platform's own order (by user id).
    void LoadUsers(const std::vector<std::string>& userIds, std::function<void(std::vector<Profile>)> done);
    /// Keeps the highest progress (0..100) of an achievement.
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done = {});
    void LoadAchievements(std::function<void(std::vector<Achievement>)> done);
    /// The platform's achievements screen (the stand-in only counts the requests).
    void ShowAchievementsUI() { ++_achievementScreens; }
    int AchievementScreensShown() const { return _achievementScreens; }
    void IncrementEvent(const std::string& eventId, std::uint32_t quantity);
    std::uint64_t EventCount(const std::string& eventId) const;

    /// The saved-games service: slots of bytes in a store folder, answered from Tick.
    LocalSavedGames& SavedGames() { return _savedGames; }

    /// Adds another player (tests and sample data).
    void AddPlayer(const std::string& userId, const std::string& displayName, const std::string& image = {});
    /// Sets a player's score directly (tests and sample data).
    void SetScore(const std::string& leaderboardId, const std::string& userId, std::int64_t value);

    /// Main thread, every frame: advances the sign-in delay by `realSeconds` and delivers answers.
    void Tick(double realSeconds);

private:
    void Load();
    void Save() const;

    std::filesystem::path _file;
    bool _readOnly = false;  // the file could not be read: never overwrite what we could not understand
    bool _active = false;
    bool _authenticated = false;
    int _authRequests = 0;
    int _achievementScreens = 0;
    struct PendingSignIn {
        double remaining;
        std::function<void(bool)> done;
    };
    std::vector<PendingSignIn> _pendingSignIns;
    std::vector<std::function<void()>> _answers;
    std::map<std::string, std::string> _names;
    std::map<std::string, std::string> _images;
    std::map<std::string, std::map<std::string, std::int64_t>> _scores;  // leaderboard → user → best
    std::map<std::string, double> _achievements;
    std::map<std::string, std::uint64_t> _events;
    LocalSavedGames _savedGames;
};
