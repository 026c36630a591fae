#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/AchievementsPlatformHandler.h"
#include "platform/ConnectionCheck.h"
#include "platform/LocalGameServices.h"
#include "platform/LoginState.h"
#include "platform/ePlayerStatType.h"
#include "platform/sLeaderboardUserInfo.h"

class DataCloudPlatformHandler;

/// Sign-in to the game services, leaderboards and achievements, for the whole process.
///
/// The first instance registers itself and survives scene changes; later copies destroy their
/// object. A sign-in ends in LoginComplete with the platform's answer or after `_timeout` seconds of
/// real time, so a paused or slowed game cannot stretch or freeze the wait.
class SocialPlatformHandler : public engine::Component {
public:
    using LoginDelegate = std::function<void(bool)>;
    using LeaderboardCallback = std::function<void(const std::vector<sLeaderboardUserInfo>&)>;

    /// Uses `services` (a stand-in over "game_services.json" in the data folder when null) and
    /// `connection` (a check of the configured address when null).
    explicit SocialPlatformHandler(std::shared_ptr<LocalGameServices> services = {},
                                   std::shared_ptr<ConnectionCheck> connection = {});

    static SocialPlatformHandler* Instance();
    AchievementsPlatformHandler& Achievements() { return *_Achievements; }
    LoginState StateLogin() const { return _loginState; }
    void SetStateLogin(LoginState state) { _loginState = state; }
    /// The platform's local user is signed in (asked each time).
    bool Logued() const;

    /// Starts a sign-in; `pCallback` may be empty.
    void Login(LoginDelegate pCallback = {});
    /// Does nothing.
    void SingOut() {}
    /// Posts `score` to leaderboard `id` when signed in.
    void ReportScore(std::int64_t score, const std::string& id);
    /// Fills `pRowCount` rows from leaderboard `pLeaderboardId` and calls `callback` with them;
    /// nothing (and no callback) without a connection or a sign-in.
    void GetLeaderboardDescriptions(const std::string& pLeaderboardId, int pRowCount, LeaderboardCallback callback);
    /// The last known connection state; never blocks (see ConnectionCheck).
    bool HasConnection();
    int getLeaderboardKey() const { return key; }
    /// Calls `callback` at once with the stored category ("churner" when none).
    static void GetPlayerStatType(const std::function<void(ePlayerStatType)>& callback);
    /// The local user's display name when signed in, else "GUEST".
    std::string getUserName() const;
    /// The name the menus show for `handler`'s player (null: no handler): the signed-in name, or the
    /// interface language's "GUEST" or "Player" for the guest and the local stand-in's unnamed player.
    static std::string ShownUserName(const SocialPlatformHandler* handler);

    LocalGameServices& services() { return *_services; }
    /// The cloud-save handler on this object (it registers itself when it wakes); null without one.
    DataCloudPlatformHandler* SavedGames() const { return _savedGames; }
    /// Called by the cloud-save handler: itself when it wakes, null when it goes.
    void SetSavedGames(DataCloudPlatformHandler* handler) { _savedGames = handler; }
    ConnectionCheck& connection() { return *_connection; }

    int key = 0;
    float _timeout = 5.0f;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnAuthenticated(bool success);
    void AnswerCallback(bool success);

    std::shared_ptr<LocalGameServices> _services;
    std::shared_ptr<ConnectionCheck> _connection;
    std::unique_ptr<AchievementsPlatformHandler> _Achievements;
    DataCloudPlatformHandler* _savedGames = nullptr;
    bool _Editorlogued = false;
    LoginDelegate _Ext_LoginCallback;
    float _timer = 0.0f;
    bool _waiting = false;
    LoginState _loginState = LoginState::None;
    bool _authenticated = false;
    bool _GPSInitialize = false;
};
