#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "platform/KvAds.h"
#include "rewards/screens/CelebrationPopUp.h"
#include "platform/RemoteConfigManager.h"
#include "tests/garage/menu/MenuWorld.h"
#include "tests/support/RemoteValues.h"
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
        Step(2);
    }

    /// Remote values as the fetched configuration would give them.
    void Remote(const std::string& json) {
        // Only the first manager registers: the last case's goes first.
        if (RemoteConfigManager* previous = RemoteConfigManager::Instance()) {
            engine::Object::Destroy(previous->gameObject());
            Step();
        }
        RemoteConfigManager* manager = testsupport::StartRemoteValues(_remote.Path() / "remote_config.json", json,
                                                                      "Services", [this] { Step(); });
        ASSERT_NE(manager, nullptr);
        // The launcher's services outlive every scene.
        engine::Object::DontDestroyOnLoad(manager->gameObject());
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
