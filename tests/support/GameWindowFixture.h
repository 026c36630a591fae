#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "app/AppOptions.h"
#include "app/Backends.h"
#include "app/GameTypes.h"
#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/RenderModule.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/menu/CarInformationSource.h"
#include "tests/engine/render/window/XvfbSession.h"
#include "tests/support/TempDir.h"
#include "ui/LanguageManager.h"
#include "ui/LanguageText.h"

namespace testsupport {

/// The shipped game's backends in a real 1280 x 720 window under Xvfb, on a fixed 1/60 s clock, with
/// a fresh data folder and the packaged assets: the screenshot tests of the game's own screens.
/// Skips the test where no X display can be started.
class GameWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the windowed test: " << xvfb.Error();
        engine::DataFolder::SetPath(data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(data.Path());
        engine::PlayerPrefs::DeleteAll();
        // A returning player: the first-run tutorial is over (it is tested on its own).
        engine::PlayerPrefs::SetInt("tutorialState", 12);
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        Configuration::Instance().CarSelectionShowed = false;
        CarInformationSource::Reset();
        AppOptions options;
        options.windowWidth = 1280;
        options.windowHeight = 720;
        world = std::make_unique<engine::World>(std::make_unique<engine::ManualClock>(1.0 / 60.0));
        ASSERT_TRUE(Backends::Install(*world, options));
        RegisterGameTypes();
        display = world->GetSystem<engine::RenderModule>()->display();
        ASSERT_TRUE(display && display->Windowed());
    }
    void TearDown() override {
        world.reset();
        engine::PlayerPrefs::Close();
        engine::Resources::SetRoot({});
    }

    /// Runs one frame, draws it and returns the picture.
    engine::Image Frame() {
        world->Frame();
        display->Renderer().Render();
        engine::Image img;
        display->Renderer().Backend().ReadPixels(img);
        display->Renderer().Present();
        return img;
    }

    /// Share of a box (fractions of width and height from the top: x0, x1, y0, y1) whose colour is
    /// within `reach` of `rgb`.
    static float Share(const engine::Image& img, glm::vec3 rgb, glm::vec4 box, float reach = 0.12f) {
        int near = 0, all = 0;
        for (int y = static_cast<int>(img.height * box.z); y < static_cast<int>(img.height * box.w); ++y)
            for (int x = static_cast<int>(img.width * box.x); x < static_cast<int>(img.width * box.y); ++x) {
                ++all;
                if (glm::length(glm::vec3(img.PixelFromTop(x, y)) / 255.0f - rgb) < reach) ++near;
            }
        return all ? static_cast<float>(near) / static_cast<float>(all) : 0.0f;
    }

    /// Mean colour difference of two pictures inside a box (as `Share`'s).
    static float Difference(const engine::Image& a, const engine::Image& b, glm::vec4 box) {
        double sum = 0.0;
        int all = 0;
        for (int y = static_cast<int>(a.height * box.z); y < static_cast<int>(a.height * box.w); ++y)
            for (int x = static_cast<int>(a.width * box.x); x < static_cast<int>(a.width * box.y); ++x) {
                sum += glm::length(glm::vec3(a.PixelFromTop(x, y)) - glm::vec3(b.PixelFromTop(x, y))) / 255.0f;
                ++all;
            }
        return all ? static_cast<float>(sum / all) : 0.0f;
    }

    /// Switches the interface language and redraws every localised text in it.
    static void SetLanguage(GameLanguages language) {
        if (LanguageManager* languages = LanguageManager::Instance()) languages->SetCurrentLanguage(language);
        for (LanguageText* text : engine::GameObject::FindObjectsOfType<LanguageText>(true)) text->ChangeLanguage(true);
    }
    /// Runs `shoot` once in English and once in Arabic (right to left), with the language's code.
    template <class Shoot> static void InEnglishAndArabic(Shoot shoot) {
        for (const auto& [language, code] : {std::pair{GameLanguages::english, "en"}, std::pair{GameLanguages::arabic, "ar"}}) {
            SCOPED_TRACE(code);
            SetLanguage(language);
            shoot(std::string(code));
        }
    }

    rendertest::XvfbSession xvfb{1280, 720};
    TempDir data;
    std::unique_ptr<engine::World> world;
    engine::Display* display = nullptr;
};

}  // namespace testsupport
