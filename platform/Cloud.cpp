/*
 * Reaches the one save slot through asynchronous calls to the game services. Querying, loading and
 * saving each park the caller's callback in a member and go through Open, which refreshes _game
 * before the read or commit that uses it. Answers arrive later, so they hold an engine::Ref and
 * are dropped once the component is gone.
 */
#include "platform/Cloud.h"

#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/SocialPlatformHandler.h"

namespace {
engine::Ref<Cloud> s_instance;
}  // namespace

Cloud* Cloud::Instance() {
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    if (!s_instance) s_instance = engine::GameObject::FindObjectOfType<Cloud>();
    return s_instance.Get();
}

void Cloud::OnDestroy() {
    // Only the cached instance clears the cache; destroying another Cloud leaves it alone.
    if (s_instance.Get() == this) s_instance = nullptr;
}

LocalSavedGames* Cloud::Service() {
    SocialPlatformHandler* social = SocialPlatformHandler::Instance();
    return social ? &social->services().SavedGames() : nullptr;
}

void Cloud::Open(std::function<void(bool)> then) {
    LocalSavedGames* service = Service();
    if (!service) {
        Logger::LogMessage("Cloud", "no game services: the saved game cannot be opened", logType::warning);
        // Without a service the answer comes before Open returns, so callers must have stored
        // their callback already.
        then(false);
        return;
    }
    engine::Ref<Cloud> self(this);
    service->Open(kSlot, [self, then = std::move(then)](bool ok, LocalSavedGames::Metadata metadata) {
        Cloud* cloud = self.Get();
        // A destroyed component ends the chain here, which is what lets the callers' lambdas
        // capture a bare this.
        if (!cloud) return;
        if (ok) cloud->_game = std::move(metadata);
        then(ok);
    });
}

void Cloud::OpenSavedGame(IsSavedGameDelegate pIsSavedGameDelegate) {
    _openCallback = std::move(pIsSavedGameDelegate);
    Open([this](bool ok) {
        // Moved out and cleared before the call, so the callback can start another OpenSavedGame
        // without its new callback being wiped afterwards.
        auto callback = std::move(_openCallback);
        _openCallback = nullptr;
        if (!callback) return;
        if (ok)
            callback(true, TimeSpan(_game.playedTimeMs), _game.description);
        else
            callback(false, TimeSpan::zero(), std::string());
    });
}

void Cloud::LoadGameData(GetArraySavedDelegate pGetArraySavedDelegate) {
    _loadCallback = std::move(pGetArraySavedDelegate);
    Open([this](bool ok) {
        if (!ok) return;  // no answer: the caller's time-out answers
        LocalSavedGames* service = Service();
        if (!service) return;
        engine::Ref<Cloud> self(this);
        // The check in Open does not cover this second wait, so the read's answer tests a
        // reference of its own.
        service->Read(_game, [self](bool read, std::string bytes) {
            Cloud* cloud = self.Get();
            if (!cloud || !read) return;
            cloud->_data = std::move(bytes);
            auto callback = std::move(cloud->_loadCallback);
            cloud->_loadCallback = nullptr;
            if (callback) callback(cloud->_data);
        });
    });
}

void Cloud::SaveGame(const std::string& savedData, TimeSpan totalPlaytime, const std::string& description,
                     GetSaveGameDelegate pGetSaveGameDelegate) {
    _saveCallback = std::move(pGetSaveGameDelegate);
    Open([this, savedData, totalPlaytime, description](bool ok) {
        // A failed open and a missing service share one path and answer false.
        LocalSavedGames* service = ok ? Service() : nullptr;
        if (!service) {
            auto callback = std::move(_saveCallback);
            _saveCallback = nullptr;
            if (callback) callback(false);
            return;
        }
        engine::Ref<Cloud> self(this);
        service->Commit(_game, savedData, totalPlaytime.count(), description, [self](bool committed) {
            Cloud* cloud = self.Get();
            if (!cloud) return;
            auto callback = std::move(cloud->_saveCallback);
            cloud->_saveCallback = nullptr;
            if (callback) callback(committed);
        });
    });
}

void Cloud::ShowSavedGames() {
    if (LocalSavedGames* service = Service()) service->ShowSelectUI({"Select saved game", 5, false, true});
}
