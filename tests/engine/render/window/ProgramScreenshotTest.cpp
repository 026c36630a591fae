/*
 * Runs the built program as a child process that writes a screenshot, then loads the same scene in
 * this process on a NullBackend and uses its camera to find which pixels of the PNG to check. The
 * child has to exit with 0 before the picture is opened. The tests exist only in builds that
 * define CITYDRIVE_BINARY.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>

#include "XvfbSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderModule.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

using namespace engine;

#ifdef CITYDRIVE_BINARY
// Runs the program; -1 when it had to be killed after `seconds`.
int RunProgram(const std::vector<std::string>& args, int seconds) {
    // The pointers borrow from args, which outlives the spawn, and the list must end in a null.
    // posix_spawn does no PATH search, so args[0] has to be a path to the binary.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // Results below zero can't clash with an exit status (0 to 255): -2 means the spawn failed, -3
    // that a signal ended the child.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Reaps the killed child so that it does not stay behind as a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

// `citydrive --screenshot FILE --frames 5 sample` under Xvfb: the program exits by itself with 0 and
// the PNG shows the sample scene: boxes in their colours where the scene's camera puts them, and the
// sky above. Positions come from the same scene loaded headless, so camera maths and the picture
// must agree.
TEST(Program, ScreenshotOfTheSampleScene) {
    rendertest::XvfbSession xvfb(1280, 720);
    if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the windowed test: " << xvfb.Error();
    testsupport::TempDir dir;
    const std::string file = (dir.Path() / "shot.png").string();
    const int rc = RunProgram({CITYDRIVE_BINARY, "--screenshot", file, "--frames", "5", "--data-dir",
                               (dir.Path() / "data").string(), "sample"}, 90);
    ASSERT_EQ(rc, 0);

    // Same size as the PNG, so screen points from this camera are pixel positions in the picture.
    RenderSystem renderer(std::make_unique<NullBackend>(1280, 720));
    RenderSystem* previous = RenderSystem::SetCurrent(&renderer);
    {
        World world(std::make_unique<ManualClock>(1.0 / 60.0));
        world.EmplaceSystem<RenderModule>(RenderModule::kOrder, &renderer);
        ASSERT_TRUE(world.sceneManager().LoadScene("sample"));
        world.Frame();
        SDL_Surface* png = IMG_Load(file.c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        // On a little-endian machine this format lies in memory as R, G, B, A, the byte order the
        // reads below rely on.
        SDL_Surface* img = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(png);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->w, 1280);
        EXPECT_EQ(img->h, 720);
        auto pixel = [&](const char* object) {
            const Vector3 s = Camera::main()->WorldToScreenPoint(GameObject::Find(object)->transform()->position());
            // Screen y counts up from the bottom and surface rows count down from the top: y 500
            // of 720 is row 219. Rows are stepped by pitch, which may include padding.
            const auto* p = static_cast<const std::uint8_t*>(img->pixels) + (img->h - 1 - static_cast<int>(s.y)) * img->pitch +
                            static_cast<int>(s.x) * 4;
            return glm::ivec3(p[0], p[1], p[2]);
        };
        const glm::ivec3 red = pixel("Red Box"), blue = pixel("Blue Box");
        EXPECT_GT(red.r, red.g + 60);
        EXPECT_GT(red.r, red.b + 60);
        EXPECT_GT(blue.b, blue.r + 60);
        EXPECT_GT(blue.b, blue.g + 60);
        const auto* sky = static_cast<const std::uint8_t*>(img->pixels) + 10 * img->pitch + 10 * 4;
        EXPECT_GT(sky[2], 180);
        SDL_FreeSurface(img);
    }
    RenderSystem::SetCurrent(previous);
}
#endif

}  // namespace
