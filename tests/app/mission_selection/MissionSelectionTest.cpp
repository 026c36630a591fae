// The 3D mission menu in the shipped program, as a returning player meets it on its own scene: the
// mode column in the order the installation dealt once, a tap on Parking fills the mission strip with
// the open mission selected, and a tap on PLAY leads into the in-game scene. The taps are an input
// script replayed through the program's input layer; the pictures are the program's own window under
// a private Xvfb, in English and in Arabic.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "XvfbSession.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/app/ProgramWorld.h"
#include "tests/support/TempDir.h"

namespace {

// The column's order the player's installation holds (button name, slot).
constexpr std::array<const char*, 7> kOrder = {"BtnPark", "BtnArrive", "BtnCheckpoints", "BtnFreeride",
                                               "BtnTruck", "BtnRace", "BtnRandom"};
// Window pixels (from the top left, 1280 x 720) of the visible part of the Parking button (slot 0),
// of the top border of the first mission button's selection frame and of the PLAY button.
constexpr int kParkX = 40, kParkY = 83;
constexpr int kFrameX = 680, kFrameY = 45;
constexpr int kPlayX = 1133, kPlayY = 634;

void SeedPlayer(const std::filesystem::path& folder) {
    apptest::SeedReturningPlayer(folder);
    if (!engine::PlayerPrefs::Open(folder)) return;
    engine::PlayerPrefs::SetInt("HaveSetRandomOrder", 1);
    for (std::size_t k = 0; k < kOrder.size(); ++k)
        engine::PlayerPrefs::SetInt(std::string(kOrder[k]) + "MenuPosition", static_cast<int>(k));
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
}

/// The program started on the menu's scene with `arguments`; its exit status (-1 when it could not
/// be run). Its output goes to `log`.
int Play(const std::string& language, const std::string& arguments, const std::filesystem::path& log) {
    const std::string command = "LANG=" + language + " LC_ALL=" + language + " timeout 300 '" + CITYDRIVE_BINARY +
                                "' " + arguments + " SceneMissionSelection > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Script(const std::filesystem::path& folder, bool play) {
    const std::filesystem::path file = folder / (play ? "play.txt" : "park.txt");
    std::ofstream out(file);
    out << "0 wait-scene SceneMissionSelection\n"
        << "+2.5 press " << kParkX << " " << kParkY << "\n+0.1 release\n";
    if (play) out << "+1.5 press " << kPlayX << " " << kPlayY << "\n+0.1 release\n";
    return file.string();
}

struct Pixel {
    int r, g, b;
};
Pixel At(SDL_Surface* png, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    SDL_LockSurface(png);
    const auto* row = static_cast<const Uint8*>(png->pixels) + y * png->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * png->format->BytesPerPixel, png->format->BytesPerPixel);
    SDL_UnlockSurface(png);
    SDL_GetRGB(value, png->format, &r, &g, &b);
    return {r, g, b};
}
::testing::AssertionResult Near(Pixel p, Pixel want, int tolerance = 30) {
    if (std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance && std::abs(p.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << p.r << "," << p.g << "," << p.b << " want " << want.r << ","
                                         << want.g << "," << want.b;
}

TEST(MissionSelection, TheMenuChoosesAParkingMissionAndPlaysIt) {
    rendertest::XvfbSession xvfb(1280, 720);
    if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the program's window: " << xvfb.Error();
    testsupport::TempDir dir;

    // The menu after a tap on Parking, in both languages.
    for (const char* language : {"en_US.UTF-8", "ar_SA.UTF-8"}) {
        SCOPED_TRACE(language);
        const std::string tag = std::string(language).substr(0, 2);
        const std::filesystem::path data = dir.Path() / ("data-" + tag);
        SeedPlayer(data);
        const std::filesystem::path shot = dir.Path() / ("menu-" + tag + ".png");
        const std::filesystem::path log = dir.Path() / ("menu-" + tag + ".log");
        ASSERT_EQ(Play(language, "--data-dir '" + data.string() + "' --input-script '" + Script(dir.Path(), false) +
                                     "' --frames 600 --screenshot '" + shot.string() + "'", log), 0)
            << "see " << log;
        SDL_Surface* png = IMG_Load(shot.c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        if (const char* keep = std::getenv("CITYDRIVE_UI_SCREENSHOT"))
            std::filesystem::copy_file(shot, std::string(keep) + ".mission_selection_" + tag + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(png->w, 1280);
        EXPECT_TRUE(Near(At(png, kParkX, kParkY), {0x0A, 0x84, 0xFF})) << "Parking stands out selected";
        EXPECT_TRUE(Near(At(png, kFrameX, kFrameY), {0xFF, 0xD6, 0x0A})) << "the open first mission is selected";
        EXPECT_TRUE(Near(At(png, kPlayX + 60, kPlayY + 30), {0x34, 0xC7, 0x59})) << "PLAY is lit";
        SDL_FreeSurface(png);
    }

    // PLAY leads into the game.
    const std::filesystem::path data = dir.Path() / "data-play";
    SeedPlayer(data);
    const std::filesystem::path log = dir.Path() / "play.log";
    EXPECT_EQ(Play("en_US.UTF-8", "--headless --data-dir '" + data.string() + "' --input-script '" + Script(dir.Path(), true) +
                                      "' --frames 3000 --until-scene SceneInGame", log), 0)
        << "the in-game scene never came; see " << log;
}

}  // namespace
