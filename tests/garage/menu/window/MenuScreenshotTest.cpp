#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "app/Backends.h"
#include "app/GameTypes.h"
#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "garage/menu/CarInformationSource.h"
#include "garage/menu/GuiCarSelection.h"
#include "tests/engine/render/window/XvfbSession.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Image;

// The menu scene in a real window: the starter car, then the next car of the carousel. Each view
// is saved as a PNG beside the test binary (menu_car_<n>.png) for a person to look at, and checked:
// the car on show changes the middle of the picture, the carousel's highlight marks the chosen
// car, and the car's name is written at the top.
class MenuScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the windowed test: " << xvfb.Error();
        engine::DataFolder::SetPath(data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(data.Path());
        engine::PlayerPrefs::DeleteAll();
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
    Image Frame() {
        world->Frame();
        display->Renderer().Render();
        Image img;
        display->Renderer().Backend().ReadPixels(img);
        display->Renderer().Present();
        return img;
    }
    // Share of a box (fractions of width and height, from the top) whose colour is near `rgb`.
    static float Share(const Image& img, glm::vec3 rgb, glm::vec4 box, float reach = 0.12f) {
        int near = 0, all = 0;
        for (int y = static_cast<int>(img.height * box.z); y < static_cast<int>(img.height * box.w); ++y)
            for (int x = static_cast<int>(img.width * box.x); x < static_cast<int>(img.width * box.y); ++x) {
                ++all;
                if (glm::length(glm::vec3(img.PixelFromTop(x, y)) / 255.0f - rgb) < reach) ++near;
            }
        return all ? static_cast<float>(near) / static_cast<float>(all) : 0.0f;
    }
    // Mean colour difference of two pictures inside a box.
    static float Difference(const Image& a, const Image& b, glm::vec4 box) {
        double sum = 0.0;
        int all = 0;
        for (int y = static_cast<int>(a.height * box.z); y < static_cast<int>(a.height * box.w); ++y)
            for (int x = static_cast<int>(a.width * box.x); x < static_cast<int>(a.width * box.y); ++x) {
                sum += glm::length(glm::vec3(a.PixelFromTop(x, y)) - glm::vec3(b.PixelFromTop(x, y))) / 255.0f;
                ++all;
            }
        return all ? static_cast<float>(sum / all) : 0.0f;
    }

    rendertest::XvfbSession xvfb{1280, 720};
    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    engine::Display* display = nullptr;
};

TEST_F(MenuScreenshot, TwoCarsOnThePlatform) {
    ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
    const glm::vec3 highlight(0.94f, 0.69f, 0.125f);  // the carousel's highlight and the class text
    const glm::vec4 middle(0.3f, 0.7f, 0.35f, 0.8f), strip(0.4f, 0.6f, 0.78f, 0.98f), title(0.35f, 0.65f, 0.02f, 0.1f);
    Image shots[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        if (i == 1) {
            auto* next = engine::GameObject::Find("GuiCarSelection/BtnRight")->GetComponent<engine::Button>();
            next->Press();
        }
        for (int f = 0; f < 150; ++f) shots[i] = Frame();
        ASSERT_GT(shots[i].width, 0);
        EXPECT_TRUE(engine::Screenshot::SavePng(shots[i], std::filesystem::current_path() / ("menu_car_" + std::to_string(i) + ".png")));
        EXPECT_GT(Share(shots[i], highlight, strip), 0.02f) << "the highlight frames the chosen car";
        EXPECT_GT(1.0f - Share(shots[i], glm::vec3(0.078f, 0.102f, 0.133f), title, 0.05f), 0.03f) << "the car's name is written";
    }
    auto* menu = engine::GameObject::FindObjectOfType<GuiCarSelection>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->ShownCar(), eCar::carBeetle);
    EXPECT_GT(Difference(shots[0], shots[1], middle), 0.02f) << "another car stands on the platform";
}

}  // namespace
