/*
 * Runs one sign-in at a time for the process-wide handler and forwards scores, leaderboards and
 * user names to the game services. Login starts a wait that ends either in OnAuthenticated or in
 * the timeout that Update counts; both go through AnswerCallback, so the caller hears once. Update
 * also ticks the services every frame. Answers from the services arrive in lambdas holding an
 * engine::Ref, checked before the handler is touched, since the handler may be gone by then.
 */
#include "platform/SocialPlatformHandler.h"

#include <algorithm>
#include <unordered_map>

#include "core/Configuration.h"
#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/GameServicesIds.h"

namespace {
// Set by the first Awake and cleared by that same instance's OnDestroy, so Instance() gives null
// outside that span.
engine::Ref<SocialPlatformHandler> s_instance;
void Debug(const std::string& line) { Logger::LogMessage("SocialPlatformHandler", line, logType::debug); }
}  // namespace

SocialPlatformHandler::SocialPlatformHandler(std::shared_ptr<LocalGameServices> services,
                                             std::shared_ptr<ConnectionCheck> connection)
    : _services(std::move(services)), _connection(std::move(connection)) {
    // After these two fallbacks both pointers are set, which is why the other methods use them
    // without a null check.
    if (!_services) {
        _services = std::make_shared<LocalGameServices>(LocalGameServices::DefaultSettings(),
                                                        engine::DataFolder::File("game_services.json"));
    }
    if (!_connection) _connection = std::make_shared<ConnectionCheck>(GameServicesIds::ConnectionCheckAddress());
    // Built last because it receives this handler by reference: services() and connection()
    // already have objects behind them.
    _Achievements = std::make_unique<AchievementsPlatformHandler>(*this);
}

SocialPlatformHandler* SocialPlatformHandler::Instance() { return s_instance.Get(); }

void SocialPlatformHandler::Awake() {
    // A duplicate leaves before registering or refreshing the connection, so the first instance
    // stays in charge.
    if (s_instance && s_instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_instance = this;
    // Only a root object is moved; one with a parent stays in its parent's hierarchy.
    if (!gameObject()->transform()->parent()) engine::SceneManager::Instance().MoveToPersistent(*gameObject());
    _connection->Refresh();  // so the first leaderboard screen already knows
}

void SocialPlatformHandler::OnDestroy() {
    // A duplicate destroyed by Awake also gets here, and without this test it would unregister the
    // surviving instance.
    if (s_instance.Get() == this) s_instance = nullptr;
}

bool SocialPlatformHandler::Logued() const { return _services->IsAuthenticated(); }

void SocialPlatformHandler::Login(LoginDelegate pCallback) {
    _loginState = LoginState::InitLogin;
    // Replaces a callback still pending from an earlier sign-in; the earlier one is then not
    // called.
    _Ext_LoginCallback = std::move(pCallback);

    _authenticated = _services->IsAuthenticated();
    if (_authenticated) {
        // Nothing to wait for: answer now and stop any watch a previous sign-in left running.
        _waiting = false;
        _loginState = LoginState::LoginComplete;
        AnswerCallback(true);
        return;
    }

    _timer = 0.0f;
    _waiting = true;
    Debug("LOGINIT: waiting for the sign-in answer");

    engine::Ref<SocialPlatformHandler> self(this);
    // Activation repeats on each Login until one has succeeded. This request only records that
    // success in _GPSInitialize; the caller's answer comes from the request below.
    if (!_GPSInitialize) {
        _services->Activate();
        _services->Authenticate([self](bool success) {
            if (SocialPlatformHandler* h = self.Get(); h && success) h->_GPSInitialize = true;
        });
    }
    _services->Authenticate([self](bool success) {
        if (SocialPlatformHandler* h = self.Get()) h->OnAuthenticated(success);
    });
}

void SocialPlatformHandler::OnAuthenticated(bool success) {
    // Runs for late answers too: after a timeout the result is still stored here, but with
    // _waiting already false the caller, who was told false, is not called again.
    _Editorlogued = _authenticated = success;
    // Any failed answer counts as canceled. A timeout does not pass through here and leaves the
    // setting as it was.
    Configuration::Instance().setGPSLoginCanceled(!success);
    if (_waiting) {
        _waiting = false;
        AnswerCallback(success);
    }
    Debug(std::string("LOGINIT: authenticate success: ") + (success ? "True" : "False"));
    _loginState = LoginState::LoginComplete;
}

void SocialPlatformHandler::AnswerCallback(bool success) {
    // The member is emptied before the call, so a callback that starts another Login can store its
    // own callback without it being wiped afterwards.
    auto callback = std::move(_Ext_LoginCallback);
    _Ext_LoginCallback = nullptr;
    if (callback) callback(success);
}

void SocialPlatformHandler::Update() {
    const float realDelta = engine::Time::unscaledDeltaTime();
    if (_waiting) {
        // Real time: the start-up may run at time scale 0, and a wait on scaled time would never end.
        _timer += realDelta;
        // The limit itself still counts as waiting: with _timeout at 5, a timer of exactly 5.0
        // goes on and the next frame ends it.
        if (_timer > _timeout) {
            Debug("LOGINIT: TimeOut Reached");
            // The wait is closed and the state set before the callback runs, so a new Login made
            // inside it keeps its own InitLogin state and timer.
            _waiting = false;
            _loginState = LoginState::LoginComplete;
            AnswerCallback(false);
        }
    }
    _services->Tick(realDelta);
}

void SocialPlatformHandler::ReportScore(std::int64_t score, const std::string& id) {
    if (!Logued()) return;
    _services->ReportScore(score, id);
}

void SocialPlatformHandler::GetLeaderboardDescriptions(const std::string& pLeaderboardId, int pRowCount,
                                                       LeaderboardCallback callback) {
    if (!HasConnection() || !Logued()) return;
    // A negative count becomes 0 before the cast; cast directly, -1 would turn into a huge
    // unsigned size.
    const std::size_t rowCount = static_cast<std::size_t>(std::max(0, pRowCount));
    engine::Ref<SocialPlatformHandler> self(this);
    _services->LoadScores(pLeaderboardId, [self, rowCount, callback = std::move(callback)](std::vector<LocalGameServices::Score> scores) {
        SocialPlatformHandler* handler = self.Get();
        if (!handler) return;
        // Sized to the request, not to the answer: for 10 rows and 3 scores the callback gets 10
        // rows, the last 7 with default values. Shared ownership keeps rows and ids alive until
        // the profiles arrive.
        auto rows = std::make_shared<std::vector<sLeaderboardUserInfo>>(rowCount);
        auto ids = std::make_shared<std::vector<std::string>>();
        // The platform may send more scores than rows were asked for: the extra ones are not shown.
        const std::size_t used = std::min(rowCount, scores.size());
        for (std::size_t i = 0; i < used; ++i) {
            (*rows)[i].points = scores[i].value;
            (*rows)[i].rank = scores[i].rank;
            (*rows)[i].key = handler->key;
            // Pushed in step with the rows, so ids[i] belongs to rows[i]; the profile step below
            // relies on this.
            ids->push_back(scores[i].userId);
        }
        handler->_services->LoadUsers(*ids, [rows, ids, callback](std::vector<LocalGameServices::Profile> profiles) {
            // Profiles come in the platform's order, not the scores' order: match them by user id.
            std::unordered_map<std::string, const LocalGameServices::Profile*> byId;
            // The map points into `profiles`, so it is valid only inside this lambda. If a user id
            // occurs twice, emplace keeps the first profile.
            for (const auto& p : profiles) byId.emplace(p.userId, &p);
            for (std::size_t i = 0; i < ids->size(); ++i) {
                auto it = byId.find((*ids)[i]);
                // A score without a profile keeps its points and rank, with name and image left at
                // their defaults.
                if (it == byId.end()) continue;
                (*rows)[i].name = it->second->displayName;
                (*rows)[i].image = it->second->image;
            }
            if (callback) callback(*rows);
        });
    });
}

bool SocialPlatformHandler::HasConnection() { return _connection->HasConnection(); }

void SocialPlatformHandler::GetPlayerStatType(const std::function<void(ePlayerStatType)>& callback) {
    const int stored = engine::PlayerPrefs::GetInt("PlayerStatType", 0);
    // No value, 0, or a number outside the enumeration: the player is treated as a churner.
    const ePlayerStatType type = (stored >= 1 && stored <= 4) ? static_cast<ePlayerStatType>(stored) : ePlayerStatType::churner;
    if (callback) callback(type);
}

std::string SocialPlatformHandler::getUserName() const {
    // Uses the result stored by the last Login or answer, while Logued() asks the services afresh,
    // so before the first Login this gives "GUEST" whatever the services report.
    return _authenticated ? _services->LocalUserName() : std::string("GUEST");
}

std::string SocialPlatformHandler::ShownUserName(const SocialPlatformHandler* handler) {
    // A null handler is treated like a guest, so menus can pass Instance() unchecked.
    const std::string name = handler != nullptr ? handler->getUserName() : std::string("GUEST");
    if (name == "GUEST") return Configuration::GetLanguageValue("lbl_guest");
    // The local services' default name is a stand-in, not a name the player chose.
    if (name.empty() || name == LocalGameServices::Settings{}.localUserName) return Configuration::GetLanguageValue("lbl_player");
    return name;
}
