#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "platform/KvAds.h"
#include "rewards/screens/CelebrationPopUp.h"
#include "platform/LocalRemoteConfigService.h"
#include "platform/RemoteConfigManager.h"
#include "tests/garage/menu/MenuWorld.h"
#include "tests/support/TempDir.h"
#include "ui/GuiManager.h"
#include "ui/LanguageManager.h"

namespace rewardstest {

/// The menu scene of the program's headless world with what the launcher would have made: the
/// texts in English and the adverts of the desktop, which show for a tenth of a second and answer
/// "watched".
class RewardScreensWorld : public menutest::MenuWorld {
protected:
    RewardScreensWorld() {
        auto* languages = engine::GameObject::Create("Languages")->AddComponent<LanguageManager>();
        languages->LoadResources();
        languages->SetCurrentLanguage(GameLanguages::english);
        engine::Object::DontDestroyOnLoad(languages->gameObject());
        KvAdsSetup setup;
        setup.adverts = {AdvertSimulation::Mode::ShowFor, 0.1f};
        ads = engine::GameObject::Create("KvAds")->AddComponent<KvAds>(std::move(setup));
        engine::Object::DontDestroyOnLoad(ads->gameObject());
        Load("SceneMenu", 30);
        // The menu's own first purchase (a player without the starter car) celebrates the car.
        for (auto* popup : engine::GameObject::FindObjectsOfType<CelebrationPopUp>()) popup->Close();
        Step(2);
    }

    /// Remote values as the fetched configuration would give them.
    void Remote(const std::string& json) {
        // Only the first manager registers: the last case's goes first.
        if (RemoteConfigManager* previous = RemoteConfigManager::Instance()) {
            engine::Object::Destroy(previous->gameObject());
            Step();
        }
        LocalRemoteConfigService::Options options;
        options.file = _remote.Path() / "remote_config.json";
        std::ofstream(options.file) << json;
        auto* manager = engine::GameObject::Create("Services")->AddComponent<RemoteConfigManager>(
            std::make_unique<LocalRemoteConfigService>(options));
        manager->Initialize();
        for (int i = 0; i < 5000 && !manager->IsInitialized(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        ASSERT_TRUE(manager->IsInitialized());
    }

    /// Steps until `done` holds, for at most `frames` frames.
    template <class F> bool StepUntil(F done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }

    static bool IsOpen(const std::string& screen) {
        engine::GameObject* object = engine::GameObject::Find(screen);
        return object && !object->IsDestroyRequested();
    }

    KvAds* ads = nullptr;

private:
    testsupport::TempDir _remote;
};

}  // namespace rewardstest
