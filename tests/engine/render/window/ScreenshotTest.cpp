#include <gtest/gtest.h>

#include <SDL_image.h>
#include <glm/gtc/matrix_transform.hpp>

#include "XvfbSession.h"
#include "engine/render/Display.h"
#include "engine/render/MeshFactory.h"
#include "tests/support/TempDir.h"

namespace {

using namespace engine;

class OneBox : public RenderSource {
public:
    std::shared_ptr<Mesh> box = MeshFactory::Builtin("Box");
    Material red{"red", {1, 0, 0, 1}};
    void CollectDraws(const CameraView&, std::vector<DrawItem>& out) override {
        red.lit = false;
        DrawItem d;
        d.mesh = box.get();
        d.material = &red;
        d.model = glm::scale(glm::translate(glm::mat4(1), {0, 0, 5}), glm::vec3(2));
        d.worldBounds = box->LocalBounds().Transformed(d.model);
        out.push_back(d);
    }
};

// --screenshot FILE --frames N: the window draws N frames, the last one is written as a PNG of the
// window's size with the scene in it, and the run reports it is finished.
TEST(Screenshot, WindowWritesAPngAfterItsFrames) {
    rendertest::XvfbSession xvfb;
    if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the windowed test: " << xvfb.Error();
    testsupport::TempDir dir;
    const std::string file = (dir.Path() / "shot.png").string();
    const char* argv[] = {"citydrive", "--screenshot", file.c_str(), "--frames", "5", "--window-size", "320x200"};
    DisplayOptions o = DisplayOptions::Parse(7, argv);
    o.window.vsync = false;
    auto d = Display::Start(o);
    ASSERT_TRUE(d->Windowed());
    OneBox scene;
    CameraView cam;
    cam.clearFlags = ClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 1, 1};
    d->Renderer().AddSource(&scene);
    d->Renderer().AddCamera(&cam);
    int frames = 0;
    while (!d->Finished() && frames < 50) {
        d->PumpEvents();
        d->EndFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    ASSERT_TRUE(d->ScreenshotOk());
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(png);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 320);
    EXPECT_EQ(rgba->h, 200);
    auto px = [&](int x, int y) {
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return glm::ivec3(p[0], p[1], p[2]);
    };
    EXPECT_EQ(px(160, 100), glm::ivec3(255, 0, 0));  // the box in the middle
    EXPECT_EQ(px(3, 3), glm::ivec3(0, 0, 255));      // the clear colour in the corner
    SDL_FreeSurface(rgba);
}

}  // namespace
