// The game's program: reads the command line, sets up the data folder and the backends, loads the
// start scene and runs the main loop.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "app/AppOptions.h"
#include "app/Backends.h"
#include "app/GameLinks.h"
#include "app/GameStartup.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/LocalGameServices.h"
#include "platform/PrivacyManager.h"

namespace {
// The desktop's consent service answers as the command line says (by default: no dialog needed).
void SetConsentAnswer(const std::string& answer) {
    ConsentService::Settings& settings = PrivacyManager::ConsentSdk().settings;
    settings = {};
    if (answer == "gdpr" || answer == "ccpa") {
        settings.shouldShowDialog = ConsentService::Answer::Yes;
        settings.zone = answer == "gdpr" ? ConsentService::Zone::GDPR : ConsentService::Zone::CCPA;
    } else if (answer == "fail") {
        settings.failUpdate = true;
    } else if (answer == "silent") {
        settings.neverAnswer = true;
    }
}

// The scene the game starts in when no scene is named: the launcher, whose start-up chain runs
// through "SceneLoadResources" to the menu.
constexpr const char* kStartScene = "SceneLauncher";
// Shown instead when the start scene does not exist: ground, boxes, a light and 3D texts.
constexpr const char* kSampleScene = "sample";
}  // namespace

int main(int argc, char** argv) {
    AppOptions options = AppOptions::Parse(argc, argv);
    if (options.help) {
        std::fputs(AppOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (!options.errors.empty()) {
        for (const auto& e : options.errors) std::fprintf(stderr, "citydrive: %s\n", e.c_str());
        std::fputs(AppOptions::Usage().c_str(), stderr);
        return 2;
    }

    // A script is read whole before anything starts: a bad line is a usage error, like a bad option.
    std::optional<engine::InputScript> script;
    if (!options.inputScript.empty()) {
        std::string error;
        script = engine::InputScript::Load(options.inputScript, &error);
        if (!script) {
            std::fprintf(stderr, "citydrive: the input script cannot be used: %s\n", error.c_str());
            return 2;
        }
    }

    if (!options.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        if (ec || !std::filesystem::is_directory(options.dataDir)) {
            std::fprintf(stderr, "citydrive: the data folder '%s' cannot be created: %s\n", options.dataDir.c_str(),
                         ec ? ec.message().c_str() : "not a folder");
            return 1;
        }
        engine::DataFolder::SetPath(options.dataDir);
    }
    // One running game per data folder: a second copy would write over the first one's saves (both
    // read, both add, the last to write wins), so it stops here before it has touched anything.
    if (std::string why; !engine::DataFolder::Lock(&why)) {
        std::fprintf(stderr, "citydrive: %s\n", why.c_str());
        return 1;
    }
    // A store that cannot be opened for writing keeps what it could read, read-only; the game runs.
    engine::PlayerPrefs::Open(engine::DataFolder::Path());

    int status = 0;
    {
        engine::World world(Backends::MakeClock(options));
        if (!Backends::Install(world, options)) {
            engine::PlayerPrefs::Close();
            return 1;
        }
        auto* input = world.GetSystem<engine::InputModule>();
        if (script && input != nullptr) input->SetScript(std::move(*script));
        // The game's types, the links of the parts that call up into higher layers (an empty one is
        // a defect of the program, not something to run without) and the in-game scene's wiring.
        GameStartup::Wire();
        SetConsentAnswer(options.consent);
        if (!options.savedGamesDir.empty()) {
            // Absolute, so a change of working folder cannot move the store.
            std::error_code ec;
            const std::filesystem::path store = std::filesystem::absolute(options.savedGamesDir, ec);
            LocalGameServices::DefaultSettings().savedGames.folder = ec ? std::filesystem::path(options.savedGamesDir) : store;
        }
        if (const std::vector<std::string> missing = GameLinks::Missing(); !missing.empty()) {
            for (const std::string& name : missing) engine::Log::Error("citydrive: the link " + name + " is not installed");
            engine::PlayerPrefs::Close();
            return 1;
        }
        std::string scene = options.scene.empty() ? kStartScene : options.scene;
        bool named = !options.scene.empty();
        if (!named && !engine::Resources::Resolve(engine::SceneManager::ScenePath(scene)) &&
            engine::Resources::Resolve(engine::SceneManager::ScenePath(kSampleScene))) {
            scene = kSampleScene;
            named = true;
        }
        if (named || engine::Resources::Resolve(engine::SceneManager::ScenePath(scene))) {
            // A game scene named on the command line starts with what the launcher would have made.
            if (named) GameStartup::StartServicesFor(scene);
            if (!world.sceneManager().LoadScene(scene)) {
                std::fprintf(stderr, "citydrive: the scene '%s' could not be loaded (see the log above)\n", scene.c_str());
                status = 1;
            }
        } else {
            engine::Log::Warning(fmt::format("citydrive: no start scene '{}'; running an empty world", scene));
        }
        // With --until-scene the run ends as soon as that scene is active; tests read the exit status.
        bool reached = false;
        if (!options.untilScene.empty()) {
            world.sceneManager().AddSceneLoadedListener([&](engine::Scene& loaded, engine::LoadSceneMode) {
                if (loaded.name() != options.untilScene) return;
                reached = true;
                world.Quit();
            });
        }
        if (status == 0) {
            int ran = world.Run(options.frames, Backends::Paced(options));
            engine::Log::Debug(fmt::format("citydrive: {} frames", ran));
            if (!Backends::Succeeded(world)) status = 1;
            if (status == 0 && !options.untilScene.empty() && !reached) {
                std::fprintf(stderr, "citydrive: the scene '%s' was not reached in %d frames\n", options.untilScene.c_str(), ran);
                status = 3;
            }
            const engine::InputScriptPlayer* player = input != nullptr ? input->Script() : nullptr;
            if (status == 0 && player != nullptr && !player->Finished() && options.frames >= 0 && ran >= options.frames) {
                std::fprintf(stderr, "citydrive: the input script did not finish in %d frames; it stands at %s\n", ran,
                             player->Position().c_str());
                status = 3;
            }
        }
    }
    engine::PlayerPrefs::Close();
    return status;
}
