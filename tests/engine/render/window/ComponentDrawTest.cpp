#include <gtest/gtest.h>

#include "XvfbSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace {

using namespace engine;

// Components drawn for real: 3D text in several scripts, a line, a facing sprite, and a camera that
// draws into a texture shown on a quad.
class ComponentDraw : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.Ok()) GTEST_SKIP() << "no X display for the windowed test: " << xvfb.Error();
        DisplayOptions o;
        o.window.width = 640;
        o.window.height = 360;
        o.window.vsync = false;
        o.window.frameCap = 0;
        display = Display::Start(o);
        ASSERT_TRUE(display->Windowed());
        world = std::make_unique<World>(std::make_unique<ManualClock>(1.0 / 60.0));
        world->EmplaceSystem<RenderModule>(100, *display);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        camera->SetClearFlags(ClearFlags::SolidColor);
        camera->SetBackgroundColor({0, 0, 0, 1});
    }
    void TearDown() override {
        world.reset();
        display.reset();
    }
    Image Frame() {
        world->Frame();
        // The module has shown the frame; draw it again to read it back before presenting.
        display->Renderer().Render();
        Image img;
        display->Renderer().Backend().ReadPixels(img);
        display->Renderer().Present();
        return img;
    }
    glm::u8vec4 At(const Image& img, const Vector3& world) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return img.PixelFromTop(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y));
    }
    // Share of pixels in a screen box (around world points a..b) brighter than `level` in channel c.
    float InkShare(const Image& img, const Vector3& a, const Vector3& b, int c, int level = 128) {
        const Vector3 sa = camera->WorldToScreenPoint(a), sb = camera->WorldToScreenPoint(b);
        int ink = 0, all = 0;
        for (int y = static_cast<int>(std::min(sa.y, sb.y)); y <= static_cast<int>(std::max(sa.y, sb.y)); ++y) {
            for (int x = static_cast<int>(std::min(sa.x, sb.x)); x <= static_cast<int>(std::max(sa.x, sb.x)); ++x) {
                ++all;
                if (img.PixelFromTop(x, img.height - 1 - y)[c] > level) ++ink;
            }
        }
        return all ? static_cast<float>(ink) / static_cast<float>(all) : 0.0f;
    }

    rendertest::XvfbSession xvfb{1280, 720};
    std::unique_ptr<Display> display;
    std::unique_ptr<World> world;
    Camera* camera = nullptr;
};

TEST_F(ComponentDraw, TextLinesSpritesAndRenderTargets) {
    // Texts in three scripts, green, stacked at x = -2.
    const char* texts[] = {"City", "مدينة", "城市"};
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("Text");
        go->transform()->SetPosition({-2.0f, 1.0f - static_cast<float>(i), 8});
        auto* t = go->AddComponent<TextMesh>();
        t->SetText(texts[i]);
        t->SetCharacterSize(0.8f);
        t->SetColor({0, 1, 0, 1});
    }
    // A yellow line across the bottom.
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->positions = {{-3, -2.5f, 8}, {3, -2.5f, 8}};
    line->startWidth = line->endWidth = 0.3f;
    line->startColor = line->endColor = {1, 1, 0, 1};
    // A blue facing sprite.
    GameObject* spriteObject = GameObject::Create("Sprite");
    spriteObject->transform()->SetPosition({2.5f, 1.5f, 8});
    auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
    sprite->SetBillboard(BillboardMode::Facing);
    sprite->SetColor({0, 0, 1, 1});
    // A second camera draws a red box into a texture; a quad shows that texture.
    auto target = std::make_shared<Texture>(64, 64, true);
    GameObject* rig = GameObject::Create("Mirror Camera");
    rig->transform()->SetPosition({100, 0, 0});
    auto* mirror = rig->AddComponent<Camera>();
    mirror->SetTargetTexture(target);
    mirror->SetClearFlags(ClearFlags::SolidColor);
    mirror->SetBackgroundColor({1, 0, 0, 1});
    GameObject* screen = GameObject::Create("Mirror");
    screen->transform()->SetPosition({2.5f, -1.0f, 8});
    auto* quad = screen->AddComponent<MeshRenderer>();
    quad->SetMesh(MeshFactory::Builtin("Quad"));
    quad->material().mainTexture = target;
    quad->material().lit = false;

    const Image img = Frame();
    ASSERT_GT(img.width, 0);
    for (int i = 0; i < 3; ++i) {
        const float y = 1.0f - static_cast<float>(i);
        const float share = InkShare(img, {-2.6f, y - 0.3f, 8}, {-1.4f, y + 0.3f, 8}, 1);
        EXPECT_GT(share, 0.08f) << texts[i];  // glyphs drawn, in green
        EXPECT_LT(share, 0.9f) << texts[i];   // ... as glyphs, not a filled box
    }
    EXPECT_GT(At(img, {0, -2.5f, 8}).r, 200);
    EXPECT_GT(At(img, {0, -2.5f, 8}).g, 200);
    EXPECT_GT(At(img, {2.5f, 1.5f, 8}).b, 200);
    const glm::u8vec4 mirrored = At(img, {2.5f, -1.0f, 8});
    EXPECT_GT(mirrored.r, 200);
    EXPECT_LT(mirrored.g, 50);
    EXPECT_LT(At(img, {0, 2.5f, 8}).r, 30);  // background stays black
}

}  // namespace
