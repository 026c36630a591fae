#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "XvfbSession.h"
#include "engine/render/GlBackend.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace {

using namespace engine;

// One shared X server and window for the file: starting Mesa is the slow part.
class GlBackendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        xvfb = new rendertest::XvfbSession(1280, 720);
        if (!xvfb->Ok()) return;
        WindowSettings s;
        s.width = 640;
        s.height = 360;
        s.vsync = false;
        s.frameCap = 0;
        window = Window::Open(s, &windowError).release();
    }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
        delete xvfb;
        xvfb = nullptr;
    }
    void SetUp() override {
        if (!xvfb->Ok()) GTEST_SKIP() << "no X display for the windowed test: " << xvfb->Error();
        ASSERT_NE(window, nullptr) << "Xvfb runs but the window does not open: " << windowError;
    }

    static rendertest::XvfbSession* xvfb;
    static Window* window;
    static std::string windowError;
};
rendertest::XvfbSession* GlBackendTest::xvfb = nullptr;
Window* GlBackendTest::window = nullptr;
std::string GlBackendTest::windowError;

class Boxes : public RenderSource {
public:
    struct Item {
        std::shared_ptr<Mesh> mesh;
        Material* material;
        glm::mat4 model;
    };
    std::vector<Item> items;
    void CollectDraws(const CameraView&, std::vector<DrawItem>& out) override {
        for (const Item& i : items) {
            DrawItem d;
            d.mesh = i.mesh.get();
            d.material = i.material;
            d.model = i.model;
            d.worldBounds = i.mesh->LocalBounds().Transformed(i.model);
            out.push_back(d);
        }
    }
};

::testing::AssertionResult Near(glm::u8vec4 px, glm::vec3 rgb, int tolerance = 40) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(int(px[i]) - int(rgb[i] * 255.0f)) > tolerance) {
            return ::testing::AssertionFailure() << "pixel " << int(px.r) << "," << int(px.g) << "," << int(px.b);
        }
    }
    return ::testing::AssertionSuccess();
}

// Unlit boxes land on the pixels the camera maths predicts, in their own colours; the clear
// colour shows where nothing is; a box behind another is hidden (depth test); the frame reads back.
TEST_F(GlBackendTest, DrawsWhereTheCameraMathsSays) {
    RenderSystem rs(std::make_unique<GlBackend>(*window));
    ASSERT_TRUE(static_cast<GlBackend&>(rs.Backend()).Ok());
    Material red("red", {1, 0, 0, 1}), blue("blue", {0, 0, 1, 1}), green("green", {0, 1, 0, 1});
    red.lit = blue.lit = green.lit = false;
    Boxes src;
    auto box = MeshFactory::Builtin("Box");
    src.items.push_back({box, &red, glm::translate(glm::mat4(1), {-2, 0, 10})});
    src.items.push_back({box, &blue, glm::translate(glm::mat4(1), {2, 1, 8})});
    src.items.push_back({box, &green, glm::scale(glm::translate(glm::mat4(1), {-2, 0, 14}), glm::vec3(3))});  // behind red
    rs.AddSource(&src);
    CameraView cam;
    cam.clearFlags = ClearFlags::SolidColor;
    cam.backgroundColor = {1, 1, 1, 1};
    rs.AddCamera(&cam);
    rs.Render();
    Image img;
    ASSERT_TRUE(rs.Backend().ReadPixels(img));
    rs.Present();
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 360);
    auto at = [&](glm::vec3 world) {
        const glm::vec3 s = cam.projection.WorldToScreenPoint(world);
        return img.PixelFromTop(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y));
    };
    EXPECT_TRUE(Near(at({-2, 0, 9.5f}), {1, 0, 0}));
    EXPECT_TRUE(Near(at({2, 1, 7.5f}), {0, 0, 1}));
    EXPECT_TRUE(Near(at({-3.2f, 1.2f, 12.5f}), {0, 1, 0}));  // the part of green that red leaves
    EXPECT_TRUE(Near(img.PixelFromTop(5, 5), {1, 1, 1}));
    EXPECT_EQ(rs.LastFrame().drawCalls, 1);  // one mesh, one state: the colours travel per instance
}

// Lighting: a face towards the light is brighter than one away from it; fog pulls far things to
// its colour; emission shows even without light.
TEST_F(GlBackendTest, LightsFogAndEmissionShade) {
    RenderSystem rs(std::make_unique<GlBackend>(*window));
    Material grey("grey", {0.8f, 0.8f, 0.8f, 1}), glow("glow", {0, 0, 0, 1});
    glow.emission = {1, 1, 0};
    Boxes src;
    auto box = MeshFactory::Builtin("Box");
    // Rotated 45 degrees about Y so the camera sees its -X and -Z faces side by side.
    src.items.push_back({box, &grey, glm::rotate(glm::translate(glm::mat4(1), {0, 0, 5}), glm::radians(45.0f), {0, 1, 0})});
    src.items.push_back({box, &glow, glm::translate(glm::mat4(1), {-3, 1.5f, 8})});
    src.items.push_back({box, &grey, glm::scale(glm::translate(glm::mat4(1), {-12, 0, 60}), glm::vec3(8))});
    rs.AddSource(&src);
    LightData sun;
    sun.direction = {1, 0, 0.2f};  // towards +X: lights the -X faces
    rs.AddLight(&sun);
    RenderSettings::ambientLight = glm::vec3(0.1f);
    RenderSettings::fog = true;
    RenderSettings::fogColor = {1, 0, 1, 1};
    RenderSettings::fogStartDistance = 20;
    RenderSettings::fogEndDistance = 50;
    CameraView cam;
    cam.clearFlags = ClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    rs.AddCamera(&cam);
    rs.Render();
    RenderSettings::Reset();
    Image img;
    ASSERT_TRUE(rs.Backend().ReadPixels(img));
    rs.Present();
    auto at = [&](glm::vec3 world) {
        const glm::vec3 s = cam.projection.WorldToScreenPoint(world);
        return img.PixelFromTop(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y));
    };
    const glm::u8vec4 lit = at({-0.2f, 0, 4.6f});   // the -X face, to the left of the nearest edge
    const glm::u8vec4 dark = at({0.2f, 0, 4.6f});   // the -Z face, mostly away from the sun
    EXPECT_GT(lit.r, dark.r + 60) << int(lit.r) << " vs " << int(dark.r);
    EXPECT_TRUE(Near(at({-3, 1.5f, 7.5f}), {1, 1, 0}));
    EXPECT_TRUE(Near(at({-12, 0, 56}), {1, 0, 1}, 20));
}

// Every shader program (a combination of texture, light, point lights, fog, both sides, clipping)
// shades a face as the formula says: colour x texture x (ambient + sun + point lights) + emission,
// then fog; a clipped list's pixels outside its window are not drawn.
// One box ahead of the camera; the pixel at the centre of the picture, on the face towards it.
TEST_F(GlBackendTest, EachFeatureSetShadesAsTheFormulaSays) {
    const glm::vec3 sunDir = glm::normalize(glm::vec3(0.3f, -0.5f, 0.8f));
    const float sunOnFront = glm::dot(glm::vec3(0, 0, -1), -sunDir);  // the face towards the camera
    const float ambient = 0.1f;
    struct Case {
        const char* what;
        glm::vec4 color;
        bool lit, textured, doubleSided, point, fog;
        float z, scale;
        glm::vec3 emission;
        glm::vec3 expected;
        float clipBelowV = -1.0f;  // >= 0: "_OffsetY", the mesh's v below it is not drawn
        bool grey = false;         // a grey-scale camera, over a red backdrop
    };
    const auto luma = [](glm::vec3 c) { return glm::vec3(glm::dot(c, glm::vec3(0.299f, 0.587f, 0.114f))); };
    const glm::vec3 orange(1.0f, 128.0f / 255.0f, 0.0f);
    const float pointOnFace = (1.0f - 2.0f / 10.0f) * (1.0f - 2.0f / 10.0f);  // 2 m away, range 10, head on
    const Case cases[] = {
        {"unlit", {0.2f, 0.6f, 0.9f, 1}, false, false, false, false, false, 5, 1, {}, {0.2f, 0.6f, 0.9f}},
        {"lit by ambient and sun", {0.5f, 0.5f, 0.5f, 1}, true, false, false, false, false, 5, 1, {},
         glm::vec3(0.5f * (ambient + sunOnFront))},
        {"lit and textured", {1, 1, 1, 1}, true, true, false, false, false, 5, 1, {}, orange * (ambient + sunOnFront)},
        {"unlit and textured", {0.5f, 1, 1, 1}, false, true, false, false, false, 5, 1, {}, orange * glm::vec3(0.5f, 1, 1)},
        {"a point light", {0.3f, 0.3f, 0.3f, 1}, true, false, false, true, false, 5, 1, {},
         glm::vec3(0.3f * (ambient + sunOnFront + pointOnFace))},
        // From inside a double-sided box the far wall shows its back, lit as its inner side faces
        // (the sun falls on the outside of the near wall and the inside of the far one alike).
        {"both sides, seen from behind", {0.5f, 0.5f, 0.5f, 1}, true, false, true, false, false, 0, 20, {},
         glm::vec3(0.5f * (ambient + sunOnFront))},
        {"emission", {0, 0, 0, 1}, true, false, false, false, false, 5, 1, {0.2f, 0.3f, 0.4f}, {0.2f, 0.3f, 0.4f}},
        // Fog from 20 to 60 m: the face at 38 m is 45 % fog colour; one at 4.5 m has none.
        {"fog", {0, 1, 0, 1}, false, false, false, false, true, 40, 4, {}, glm::mix(glm::vec3(0, 1, 0), glm::vec3(1, 0, 1), 0.45f)},
        {"fog, nearer than its start", {0, 1, 0, 1}, true, false, false, false, true, 5, 1, {}, glm::vec3(0, ambient + sunOnFront, 0)},
        // A scrolling list's clip: the face's middle (v 0.5) is drawn under 0.4 and cut above 0.6.
        {"clipped, kept", {0.2f, 0.6f, 0.9f, 1}, false, false, false, false, false, 5, 1, {}, {0.2f, 0.6f, 0.9f}, 0.4f},
        {"clipped away", {0.2f, 0.6f, 0.9f, 1}, false, false, false, false, false, 5, 1, {}, {0, 0, 0}, 0.6f},
        // The park view's grey picture: the luminance of what the pixel would have been.
        {"grey, unlit", {0.2f, 0.6f, 0.9f, 1}, false, false, false, false, false, 5, 1, {}, luma({0.2f, 0.6f, 0.9f}), -1.0f, true},
        {"grey, lit and textured", {1, 1, 1, 1}, true, true, false, false, false, 5, 1, {},
         luma(orange * (ambient + sunOnFront)), -1.0f, true},
        {"grey, fog", {0, 1, 0, 1}, false, false, false, false, true, 40, 4, {},
         luma(glm::mix(glm::vec3(0, 1, 0), glm::vec3(1, 0, 1), 0.45f)), -1.0f, true},
    };
    for (const Case& c : cases) {
        RenderSystem rs(std::make_unique<GlBackend>(*window));
        Material m("m", c.color);
        m.lit = c.lit;
        m.doubleSided = c.doubleSided;
        m.emission = c.emission;
        if (c.textured) m.mainTexture = Texture::Solid(255, 128, 0);
        if (c.clipBelowV >= 0.0f) m.SetFloat("_OffsetY", c.clipBelowV);
        Boxes src;
        src.items.push_back({MeshFactory::Builtin("Box"), &m, glm::scale(glm::translate(glm::mat4(1), {0, 0, c.z}), glm::vec3(c.scale))});
        rs.AddSource(&src);
        LightData sun;
        sun.direction = sunDir;
        rs.AddLight(&sun);
        LightData lamp;
        lamp.type = LightType::Point;
        lamp.position = {0, 0, c.z - c.scale * 0.5f - 2.0f};
        lamp.range = 10;
        if (c.point) rs.AddLight(&lamp);
        RenderSettings::ambientLight = glm::vec3(ambient);
        RenderSettings::fog = c.fog;
        RenderSettings::fogColor = {1, 0, 1, 1};
        RenderSettings::fogStartDistance = 20;
        RenderSettings::fogEndDistance = 60;
        CameraView cam;
        cam.clearFlags = ClearFlags::SolidColor;
        cam.backgroundColor = c.grey ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0, 0, 1);
        cam.grayscale = c.grey;
        rs.AddCamera(&cam);
        rs.Render();
        RenderSettings::Reset();
        Image img;
        ASSERT_TRUE(rs.Backend().ReadPixels(img));
        rs.Present();
        EXPECT_TRUE(Near(img.PixelFromTop(img.width / 2, img.height / 2), glm::clamp(c.expected, 0.0f, 1.0f), 3)) << c.what;
        if (c.grey) {
            EXPECT_TRUE(Near(img.PixelFromTop(5, 5), luma({1, 0, 0}), 3)) << c.what << ": the backdrop";
        }
    }
}

}  // namespace
