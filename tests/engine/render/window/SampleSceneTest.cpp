#include <gtest/gtest.h>

#include <SDL_image.h>

#include "XvfbSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TextMesh.h"
#include "tests/support/TempDir.h"

namespace {

using namespace engine;

// The sample scene as ./play.sh shows it: loaded from its document, run for a few frames in a
// 1280x720 window under Xvfb with Mesa's software renderer, and written by --screenshot. The
// picture must show each box in its colour where the camera maths puts it, the sky where nothing
// is, and the sign's texts as glyphs (light pixels on the dark board, neither missing nor solid).
TEST(SampleScene, ScreenshotShowsBoxesAndText) {
    rendertest::XvfbSession xvfb(1280, 720);
    if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the windowed test: " << xvfb.Error();
    testsupport::TempDir dir;
    const std::string file = (dir.Path() / "sample.png").string();
    const char* argv[] = {"citydrive", "--screenshot", file.c_str(), "--frames", "4"};
    DisplayOptions options = DisplayOptions::Parse(5, argv);
    options.window.vsync = false;
    auto display = Display::Start(options);
    ASSERT_TRUE(display->Windowed());
    {
        World world(std::make_unique<ManualClock>(1.0 / 60.0));
        world.EmplaceSystem<RenderModule>(100, *display);
        ASSERT_TRUE(world.sceneManager().LoadScene("sample"));
        EXPECT_LE(world.Run(60), 4);  // the screenshot run ends itself
        ASSERT_TRUE(display->ScreenshotOk());

        SDL_Surface* png = IMG_Load(file.c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        SDL_Surface* img = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(png);
        ASSERT_NE(img, nullptr);
        ASSERT_EQ(img->w, 1280);
        ASSERT_EQ(img->h, 720);
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        auto pixel = [&](int x, int yFromTop) {
            const auto* p = static_cast<const std::uint8_t*>(img->pixels) + yFromTop * img->pitch + x * 4;
            return glm::ivec3(p[0], p[1], p[2]);
        };
        auto at = [&](const char* object) {
            const Vector3 s = cam->WorldToScreenPoint(GameObject::Find(object)->transform()->position());
            return pixel(static_cast<int>(s.x), img->h - 1 - static_cast<int>(s.y));
        };
        struct Expect {
            const char* object;
            int dominant;  // channel that must lead
        } boxes[] = {{"Red Box", 0}, {"Blue Box", 2}, {"Ground", 1}};
        for (const Expect& e : boxes) {
            const glm::ivec3 c = at(e.object);
            for (int ch = 0; ch < 3; ++ch) {
                if (ch != e.dominant) {
                    EXPECT_GT(c[e.dominant], c[ch] + 40) << e.object << " " << c.r << "," << c.g << "," << c.b;
                }
            }
        }
        const glm::ivec3 sky = pixel(20, 20);
        EXPECT_GT(sky.b, 180);
        EXPECT_GT(sky.b, sky.r);

        // The title: bright pixels inside its box on the screen.
        for (const char* sign : {"Sign Title", "Sign Scripts"}) {
            auto* text = GameObject::Find(sign)->GetComponent<TextMesh>();
            const Vector2 size = text->size();
            const Vector3 centre = text->transform()->position();
            const Vector3 a = cam->WorldToScreenPoint(centre - Vector3(size.x / 2, size.y / 2, 0));
            const Vector3 b = cam->WorldToScreenPoint(centre + Vector3(size.x / 2, size.y / 2, 0));
            int bright = 0, all = 0;
            for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
                for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
                    const glm::ivec3 c = pixel(x, img->h - 1 - y);
                    ++all;
                    if (c.r > 170 && c.g > 170) ++bright;
                }
            }
            ASSERT_GT(all, 1000) << sign;
            const float share = static_cast<float>(bright) / static_cast<float>(all);
            EXPECT_GT(share, 0.05f) << sign;
            EXPECT_LT(share, 0.7f) << sign;
        }
        SDL_FreeSurface(img);
    }
}

}  // namespace
