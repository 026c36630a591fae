// The menu's back key and its exit popup, end to end from the launcher through the input layer: the
// back key opens "GUIExit"; the back key closes it again and the menu carries on; the back key and a
// tap on the popup's yes end the program. The last part runs the real program, replaying the keys
// and taps played here as an input script: it must end by itself with exit status 0, within 5 real
// seconds of the confirmation, and leave its data folder free for the next start.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "garage/menu/GuiCarSelection.h"
#include "tests/app/ProgramWorld.h"
#include "tests/app/main_road/ScriptRecorder.h"
#include "tests/app/PlayerSteps.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "ui/GuiManager.h"

extern char** environ;

namespace {

using apptest::ActiveScene;

constexpr int kWidth = 1280, kHeight = 720;
// What the menu writes when the player confirms the exit.
constexpr const char* kConfirmed = "the player confirmed the exit";


/// The open screens named `name` (closing ones are no longer counted).
int OpenScreens(const std::string& name) {
    int open = 0;
    for (engine::GameObject* screen : engine::GameObject::FindGameObjectsWithTag("Gui"))
        if (screen->name() == name && !screen->IsDestroyRequested()) ++open;
    return open;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

/// How the program's run ended.
struct ProgramRun {
    int status = -1;                                    // exit status; -1 when it had to be killed
    std::optional<double> secondsAfterConfirmation;      // from the log's confirmation line to the end
};

/// Runs the program with its output in `log`, watching the log for the confirmation line.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::filesystem::path& log, int limitSeconds) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ProgramRun run;
    if (spawned != 0) return run;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(limitSeconds);
    std::optional<Clock::time_point> confirmed;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (!confirmed && Read(log).find(kConfirmed) != std::string::npos) confirmed = Clock::now();
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto ended = Clock::now();
    if (!confirmed && Read(log).find(kConfirmed) != std::string::npos) confirmed = ended;
    if (confirmed) run.secondsAfterConfirmation = std::chrono::duration<double>(ended - *confirmed).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// True when nothing holds the data folder's lock (a new copy of the game could start on it).
bool FolderFree(const std::filesystem::path& folder) {
    const int fd = ::open((folder / "citydrive.lock").c_str(), O_RDWR);
    if (fd < 0) return true;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

TEST(MenuExit, TheBackKeyAsksAndYesEndsTheProgram) {
    testsupport::TempDir data;
    // A returning player, in both runs: the first-run tutorial is over (it would take the back key).
    apptest::SeedReturningPlayer(data.Path() / "headless");
    std::unique_ptr<engine::World> world = apptest::StartProgramWorld(data.Path() / "headless", kWidth, kHeight);
    ASSERT_TRUE(world);
    std::string script;
    {
        roadtest::ScriptRecorder player(*world, kWidth, kHeight);
        ASSERT_TRUE(apptest::PlayerSteps(player).LaunchToMenu()) << "the start-up chain stands at " << ActiveScene();
        player.Frames(60);
        GuiManager* gui = GuiManager::Instance();
        ASSERT_NE(gui, nullptr);
        engine::GameObject* menu = engine::GameObject::Find("GuiCarSelection");
        ASSERT_NE(menu, nullptr);
        auto back = [&player] {
            player.KeyDown(engine::Key::Escape);
            player.KeyUp(engine::Key::Escape);
            player.Frames(3);
        };

        back();
        ASSERT_EQ(OpenScreens("GUIExit"), 1) << "the back key opens the exit popup";
        EXPECT_FALSE(gui->getIsFrontGui(menu));

        // No: the popup closes without quitting, and the one release did not open it again.
        back();
        EXPECT_EQ(OpenScreens("GUIExit"), 0);
        EXPECT_FALSE(gui->IsQuitting());
        EXPECT_TRUE(gui->getIsFrontGui(menu)) << "the menu is the front screen again";

        // The menu still takes its back key; then yes, tapped where the player sees it.
        back();
        ASSERT_EQ(OpenScreens("GUIExit"), 1) << "the menu kept its input";
        player.Frames(apptest::kSettle);
        engine::GameObject* yes = engine::GameObject::Find("GUIExit/Panel/BtnYes");
        ASSERT_NE(yes, nullptr);
        const std::optional<glm::vec2> at = testsupport::ScreenCentre(*yes);
        ASSERT_TRUE(at);
        ASSERT_EQ(testsupport::FrontMostAt(*at), yes) << "nothing covers the yes button";
        player.Tap(*at);
        player.Frames(2);
        EXPECT_TRUE(gui->IsQuitting()) << "yes starts the quit flow";
        EXPECT_EQ(OpenScreens("GUIExit"), 0);
        script = player.Script(-1);  // no quit line: the game must end by itself
    }
    apptest::StopProgramWorld(world);

    const std::filesystem::path dir(CITYDRIVE_BINARY_DIR);
    const auto scriptFile = dir / "menu-exit.txt", log = dir / "menu-exit.log";
    const auto folder = data.Path() / "program";
    apptest::SeedReturningPlayer(folder);
    std::ofstream(scriptFile) << script;
    const ProgramRun run = RunProgram({CITYDRIVE_BINARY, "--headless", "--data-dir", folder.string(), "--input-script",
                                scriptFile.string(), "--frames", "60000"},
                               log, 300);
    const std::string output = Read(log);
    ASSERT_EQ(run.status, 0) << output;
    EXPECT_EQ(Count(output, kConfirmed), 1) << "only the yes quits";
    ASSERT_TRUE(run.secondsAfterConfirmation) << output;
    EXPECT_LT(*run.secondsAfterConfirmation, 5.0) << "the quit flow ends the program in time";
    EXPECT_EQ(output.find("did not finish"), std::string::npos) << "the program ended after the script";
    EXPECT_TRUE(FolderFree(folder)) << "the data folder's lock is released";
}

}  // namespace
