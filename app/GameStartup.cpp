#include "app/GameStartup.h"

#include <string>

#include <fmt/format.h>

#include "app/GameLinks.h"
#include "app/GameTypes.h"
#include "city/CityLoader.h"
#include "core/TimeManager.h"
#include "core/run/InGameScene.h"
#include "core/startup/GameLauncher.h"
#include "core/startup/Main.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "multiplayer/PlayersManager.h"
#include "platform/KvAds.h"
#include "platform/PrivacyManager.h"
#include "platform/SocialPlatformHandler.h"
#include "rewards/ReferralManager.h"
#include "ui/LanguageManager.h"

namespace {

// A root object kept across scene loads, as the launcher's services keep themselves.
engine::GameObject* PersistentObject(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    engine::Object::DontDestroyOnLoad(object);
    return object;
}

// The shared template `path` (the one the start-up scenes carry), named `name` and kept across loads.
engine::GameObject* PersistentFromTemplate(const char* path, const char* name) {
    std::string error;
    std::shared_ptr<const engine::Template> document = engine::Template::Load(path, &error);
    if (!document) {
        engine::Log::Error(fmt::format("GameStartup: '{}' could not be loaded: {}", path, error));
        return nullptr;
    }
    engine::GameObject* object = document->Instantiate();
    if (!object) return nullptr;
    object->SetName(name);
    if (object->transform()->parent() == nullptr) engine::Object::DontDestroyOnLoad(object);
    return object;
}

}  // namespace

void GameStartup::Wire() {
    RegisterGameTypes();
    // The parts that call up into higher layers get their real collaborators.
    GameLinks::Install();
    // The in-game scene's streets, buildings and traffic come from the generated description.
    CityLoader::BuildWithScene("SceneInGame");
    // The menu holds the same secret gifts: its car-selection screen asks their manager for news.
    CityLoader::BuildGiftsWithScene("SceneMenu");
    // Its run controller, car camera rig, player list and car input registry come the same way.
    InGameScene::BuildWithScene("SceneInGame");
}

bool GameStartup::IsGameScene(std::string_view scene) {
    return scene == "SceneMenu" || scene == "SceneMissions" || scene == "SceneInGame" || scene == "SceneMultiplayer" ||
           scene == "SceneMissionSelection";
}

void GameStartup::StartServicesFor(std::string_view scene) {
    if (!IsGameScene(scene)) return;
    engine::Log::Debug(fmt::format("GameStartup: '{}' starts without the launcher; making its services", scene));
    // What the launcher does first of all.
    GameLauncher::ForceEnUsCulture();
    GameLauncher::FixStoredDatesOnce();
    // The launcher's persistent objects, in its order, then those of "SceneLoadResources".
    PersistentObject("TimeManager")->AddComponent<TimeManager>();
    PersistentObject("KvAds")->AddComponent<KvAds>();
    PersistentFromTemplate("prefabs/Services", "Services");
    PersistentFromTemplate("prefabs/SoundManager", "SoundManager");
    PersistentObject("PlayersManager")->AddComponent<PlayersManager>();
    PersistentObject("ReferralManager")->AddComponent<ReferralManager>();
    Main* main = PersistentObject("Main")->AddComponent<Main>();

    // The launcher's steps that need no loading screen: texts ready, the ads facade and the
    // sign-in started with the stored consent answer.
    if (LanguageManager* language = LanguageManager::Instance()) language->Initialize();
    if (KvAds* ads = KvAds::GetInstance()) ads->Initialize(PrivacyManager::IsConsentCanceled());
    if (SocialPlatformHandler* social = SocialPlatformHandler::Instance()) social->Login();
    // And what `Main` does once the sign-in has answered: the game state (play clock, local
    // player, mission states, upgrades) and the epic-container dates.
    if (main) {
        main->SetStartMode();
        main->SetEpicContaineRemoteConfig();
    }
}
