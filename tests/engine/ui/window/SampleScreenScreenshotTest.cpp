#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "XvfbSession.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/GlBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/ui/UiReflection.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

::testing::AssertionResult Near(glm::u8vec4 px, glm::ivec3 rgb, int tolerance = 12) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(px[i]) - rgb[i]) > tolerance)
            return ::testing::AssertionFailure() << "pixel " << int(px.r) << "," << int(px.g) << "," << int(px.b) << " want "
                                                 << rgb.r << "," << rgb.g << "," << rgb.b;
    return ::testing::AssertionSuccess();
}

// The sample screen drawn by OpenGL (Mesa's software renderer under a private Xvfb): buttons in
// their colours, Latin, Arabic and Japanese texts drawn on them, the scroll list clipped by its
// mask. Points are canvas units, which are pixels on this 800x600 window.
TEST(SampleScreenScreenshotTest, DrawsButtonsTextsAndAClippedList) {
    rendertest::XvfbSession xvfb(1024, 768);
    if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the screenshot test: " << xvfb.Error();
    WindowSettings settings;
    settings.width = 800;
    settings.height = 600;
    settings.vsync = false;
    settings.frameCap = 0;
    std::string error;
    std::unique_ptr<Window> window = Window::Open(settings, &error);
    ASSERT_NE(window, nullptr) << "Xvfb runs but the window does not open: " << error;

    RenderSystem rs(std::make_unique<GlBackend>(*window));
    ASSERT_TRUE(static_cast<GlBackend&>(rs.Backend()).Ok());
    RenderSystem* previous = RenderSystem::SetCurrent(&rs);
    {
        World world(std::make_unique<ManualClock>(1.0 / 60.0));
        UiSystem& ui = world.EmplaceSystem<UiSystem>(100, nullptr);
        RegisterUiTypes();
        auto screen = Template::Load("ui/SampleScreen.json", &error);
        ASSERT_TRUE(screen) << error;
        screen->Instantiate();
        CameraView camera;
        camera.clearFlags = ClearFlags::SolidColor;
        camera.backgroundColor = {0, 0, 0, 1};
        rs.AddCamera(&camera);
        world.Frame();
        ui.LayoutAll();
        rs.Render();
        Image img;
        ASSERT_TRUE(rs.Backend().ReadPixels(img));
        rs.Present();
        rs.RemoveCamera(&camera);
        ASSERT_EQ(img.width, 800);
        ASSERT_EQ(img.height, 600);
        if (const char* out = std::getenv("CITYDRIVE_UI_SCREENSHOT")) Screenshot::SavePng(img, out);
        auto at = [&](int x, int y) { return img.PixelFromTop(x, img.height - 1 - y); };

        EXPECT_TRUE(Near(at(20, 580), {0x20, 0x30, 0x40}));  // background
        EXPECT_TRUE(Near(at(50, 430), {0x2E, 0x8B, 0x57}));  // Play, clear of its label
        EXPECT_TRUE(Near(at(50, 350), {0xB2, 0x22, 0x22}));  // the Arabic button
        EXPECT_TRUE(Near(at(50, 270), {0x1E, 0x5A, 0xA8}));  // the Japanese button
        EXPECT_TRUE(Near(at(45, 45), {0xDD, 0xDD, 0xDD}));   // the dropdown
        EXPECT_TRUE(Near(at(500, 360), {0xFF, 0xA5, 0x00}));  // first list item
        EXPECT_TRUE(Near(at(500, 335), {0xF0, 0xF0, 0xF0}));  // the gap between two items
        // Items below the viewport are clipped: the background shows under it, not orange.
        EXPECT_TRUE(Near(at(500, 80), {0x20, 0x30, 0x40}));

        // Each label draws white glyphs in the middle of its button (and nothing outside it).
        struct Label {
            const char* what;
            int x0, y0, x1, y1;
        } labels[] = {{"Latin", 140, 395, 240, 425}, {"Arabic", 110, 315, 270, 345}, {"Japanese", 100, 235, 280, 265}, {"title", 250, 530, 550, 580}};
        for (const Label& l : labels) {
            int bright = 0;
            for (int y = l.y0; y < l.y1; ++y)
                for (int x = l.x0; x < l.x1; ++x) {
                    const glm::u8vec4 p = at(x, y);
                    bright += (p.r > 200 && p.g > 200 && p.b > 200) ? 1 : 0;
                }
            EXPECT_GT(bright, 30) << l.what << " label draws nothing";
        }
        // A list item's label is black on orange.
        int dark = 0;
        for (int y = 350; y < 380; ++y)
            for (int x = 540; x < 640; ++x) dark += at(x, y).r < 80 ? 1 : 0;
        EXPECT_GT(dark, 20);
    }
    RenderSystem::SetCurrent(previous);
}

}  // namespace
