#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Configuration.h"
#include "core/loading/LoadingManager.h"
#include "core/startup/GameLauncher.h"
#include "core/startup/InitGame.h"
#include "core/startup/Main.h"
#include "core/startup/PersistentRoot.h"
#include "core/startup/StartupComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/AnalyticsManager.h"
#include "platform/KvAds.h"
#include "platform/LocalAnalyticsService.h"
#include "platform/PlatformComponents.h"
#include "platform/PrivacyManager.h"
#include "platform/RemoteConfigManager.h"
#include "platform/SocialPlatformHandler.h"
#include "rewards/ReferralManager.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"

namespace testsupport {

/// Activates an object from inside a frame, as a scene's own loading would: a scene load the chain
/// asks for then waits for the end of the frame instead of tearing the caller down at once.
class ActivateInFrame : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;

protected:
    void Update() override {
        if (engine::GameObject* t = target.Get()) t->SetActive(true);
        target = {};
    }
};

/// The start-up chain on a headless world: a temporary assets folder with the two scenes the chain
/// loads ("SceneLoadResources" holds Main and the referral manager, "SceneMenu" is empty), a fresh
/// settings store, and the launcher's objects built by hand so each test picks the services' answers.
class StartupFixture : public GameWorldFixture {
protected:
    StartupFixture() {
        engine::DataFolder::SetPath(data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt("session_counter", 1);
        PlatformComponents::Register();
        StartupComponents::Register();
        ReferralManager::ResetForTests();
        ReferralManager::Services() = {};
        PrivacyManager::ConsentSdk().settings = {};
        Configuration::Instance().IsLoadGame = false;
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(assets.Path());
        std::filesystem::create_directories(assets.Path() / "missions");
        std::filesystem::copy_file(_previousRoot / "missions" / "MissionScriptable.json",
                                   assets.Path() / "missions" / "MissionScriptable.json");
        WriteAsset("scenes/SceneLoadResources.json", R"({"name": "SceneLoadResources", "objects": [
            {"name": "ReferralManager", "components": [{"type": "ReferralManager"}]},
            {"name": "Main", "components": [{"type": "Main"}]}]})");
        WriteAsset("scenes/SceneMenu.json", R"({"name": "SceneMenu", "objects": [{"name": "Marker"}]})");
    }
    ~StartupFixture() override {
        world.reset();
        ReferralManager::ResetForTests();
        ReferralManager::Services() = {};
        PrivacyManager::ConsentSdk().settings = {};
        Configuration::Instance().IsLoadGame = false;
        engine::Time::SetTimeScale(1.0f);
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(_previousRoot);
        engine::PlayerPrefs::DeleteAll();
    }

    void WriteAsset(const std::string& path, const std::string& text) {
        const auto file = assets.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// What the launcher scene holds, and how its services answer.
    struct Launcher {
        KvAdsSetup ads;
        /// Sign-in answer; none: no game-services handler at all.
        std::optional<LocalGameServices::Settings> signIn = LocalGameServices::Settings{};
        bool remoteReadyBeforeStart = false;
        bool withPrivacy = false;
    };

    /// Builds the launcher scene's objects in their scene order and starts the launcher.
    void Start(const Launcher& launcher) {
        ads = engine::GameObject::Create("KvAds")->AddComponent<KvAds>(launcher.ads);
        engine::GameObject* kept = engine::GameObject::Create("Services");
        kept->AddComponent<PersistentRoot>();
        auto* remoteObject = engine::GameObject::Create("RemoteConfigManager");
        remoteObject->transform()->SetParent(kept->transform());
        remote = remoteObject->AddComponent<RemoteConfigManager>();
        if (launcher.remoteReadyBeforeStart) {
            remote->m_IsForceDefault = true;
            remote->Initialize();
        }
        auto* analyticsObject = engine::GameObject::Create("AnalyticsManager");
        analyticsObject->transform()->SetParent(kept->transform());
        analytics = std::make_shared<LocalAnalyticsService>();
        analytics->SetCollectionEnabled(true);
        analyticsObject->AddComponent<AnalyticsManager>(analytics);
        if (launcher.withPrivacy) {
            auto* privacyObject = engine::GameObject::Create("PrivacyManager");
            privacyObject->transform()->SetParent(kept->transform());
            privacy = privacyObject->AddComponent<PrivacyManager>();
        }
        if (launcher.signIn) {
            auto services = std::make_shared<LocalGameServices>(*launcher.signIn, data.Path() / "game_services.json");
            engine::GameObject::Create("SocialPlatformHandler")->AddComponent<SocialPlatformHandler>(services);
        }
        loading = engine::Ref<LoadingManager>(Make<LoadingManager>("LoadingManager"));
        init = engine::Ref<engine::GameObject>(engine::GameObject::Create("InitGame"));
        init->SetActive(false);
        init->AddComponent<InitGame>();
        engine::GameObject* launcherObject = engine::GameObject::Create("GameLauncher");
        launcherObject->SetActive(false);
        auto* gameLauncher = launcherObject->AddComponent<GameLauncher>();
        gameLauncher->_initObj = init;
        Make<ActivateInFrame>("Starter")->target = engine::Ref<engine::GameObject>(launcherObject);
        Step();
    }

    /// Steps counted so far on the start-up loading screen; -1 once it has gone.
    float Steps() const { return loading.Get() ? loading.Get()->ActualStep() : -1.0f; }
    std::string ActiveScene() { return engine::SceneManager::Instance().GetActiveScene().name(); }

    /// Steps frames until `done` holds, at most `limit` frames; scenes are read on a worker thread,
    /// so each frame leaves it a moment.
    bool StepUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }

    bool EventSent(const std::string& name) const {
        for (const auto& record : analytics->Records())
            if (record.name == name) return true;
        return false;
    }

    TempDir data;
    TempDir assets;
    KvAds* ads = nullptr;
    RemoteConfigManager* remote = nullptr;
    PrivacyManager* privacy = nullptr;
    std::shared_ptr<LocalAnalyticsService> analytics;
    engine::Ref<LoadingManager> loading;
    engine::Ref<engine::GameObject> init;

private:
    std::filesystem::path _previousRoot;
};

}  // namespace testsupport
