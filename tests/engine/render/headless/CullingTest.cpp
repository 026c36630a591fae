#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"

namespace {

using engine::Bounds;
using engine::CameraView;
using engine::RenderSystem;

// A rotated box's world bounds hold every transformed corner and are no larger than needed.
TEST(Bounds, TransformedHoldsEveryCornerTightly) {
    const Bounds local({1, 2, 3}, {2, 4, 6});
    const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1), {5, 0, -2}), glm::radians(37.0f), {0.3f, 1, 0.2f}) *
                        glm::scale(glm::mat4(1), {1, 2, 0.5f});
    const Bounds world = local.Transformed(m);
    Bounds exact = Bounds::FromMinMax(glm::vec3(m * glm::vec4(local.Min(), 1)), glm::vec3(m * glm::vec4(local.Min(), 1)));
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 c(i & 1 ? local.Max().x : local.Min().x, i & 2 ? local.Max().y : local.Min().y,
                          i & 4 ? local.Max().z : local.Min().z);
        exact.Encapsulate(glm::vec3(m * glm::vec4(c, 1)));
    }
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(world.Min()[a], exact.Min()[a], 1e-4f);
        EXPECT_NEAR(world.Max()[a], exact.Max()[a], 1e-4f);
    }
}

// Boxes on each side of the view volume, and straddling its edges.
TEST(Frustum, KeepsWhatTheCameraCanSee) {
    CameraView cam;
    cam.projection.fieldOfView = 60.0f;
    cam.projection.nearClip = 0.5f;
    cam.projection.farClip = 100.0f;
    cam.projection.SetScreenSize(1000, 1000);  // square: 30 degrees each side
    struct Case {
        const char* name;
        glm::vec3 centre;
        float size;
        bool visible;
    } cases[] = {
        {"ahead", {0, 0, 10}, 1, true},
        {"behind", {0, 0, -10}, 1, false},
        {"beyond far", {0, 0, 102}, 1, false},
        {"straddling far", {0, 0, 100.2f}, 1, true},
        {"inside near", {0, 0, 0.2f}, 0.1f, false},
        {"straddling near", {0, 0, 0.5f}, 0.4f, true},
        {"far left", {-20, 0, 10}, 1, false},
        {"just left, edge inside", {-6.2f, 0, 10}, 1, true},
        {"above", {0, 30, 10}, 1, false},
        {"huge around camera", {0, 0, 0}, 500, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RenderSystem::IsVisible(cam, Bounds(c.centre, glm::vec3(c.size)), 0), c.visible) << c.name;
    }
}

// The culling mask hides whole layers, even inside the view; out-of-range layers are never drawn.
TEST(Frustum, CullingMaskHidesLayers) {
    CameraView cam;
    cam.cullingMask = (1u << 0) | (1u << 5);
    const Bounds ahead({0, 0, 10}, glm::vec3(1));
    struct {
        int layer;
        bool visible;
    } cases[] = {{0, true}, {5, true}, {1, false}, {31, false}, {-1, false}, {32, false}};
    for (const auto& c : cases) EXPECT_EQ(RenderSystem::IsVisible(cam, ahead, c.layer), c.visible) << c.layer;
}

// A tiny source that places one box per position.
class Boxes : public engine::RenderSource {
public:
    std::shared_ptr<engine::Mesh> mesh = engine::MeshFactory::Builtin("Box");
    engine::Material red{"red", {1, 0, 0, 1}};
    engine::Material glass{"glass", {1, 1, 1, 0.5f}};
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> glassPositions;

    void CollectDraws(const CameraView&, std::vector<engine::DrawItem>& out) override {
        for (const auto& p : positions) Add(out, p, &red);
        for (const auto& p : glassPositions) Add(out, p, &glass);
    }
    void Add(std::vector<engine::DrawItem>& out, const glm::vec3& p, const engine::Material* m) {
        engine::DrawItem d;
        d.mesh = mesh.get();
        d.material = m;
        d.model = glm::translate(glm::mat4(1), p);
        d.worldBounds = mesh->LocalBounds().Transformed(d.model);
        out.push_back(d);
    }
};

// Which neighbours share an instanced call: the same mesh and material state; the colour may
// differ (it travels per instance), anything the shader reads per call may not.
TEST(RenderSystem, BatchesByMeshAndStateNotColour) {
    auto box = engine::MeshFactory::Builtin("Box");
    auto quad = engine::MeshFactory::Builtin("Quad");
    struct Case {
        const char* name;
        std::shared_ptr<engine::Mesh> mesh;
        void (*change)(engine::Material&);
        bool batches;
    } cases[] = {
        {"another colour", box, [](engine::Material& m) { m.color = {0, 0, 1, 1}; }, true},
        {"another mesh", quad, [](engine::Material&) {}, false},
        {"a texture", box, [](engine::Material& m) { m.mainTexture = std::make_shared<engine::Texture>(1, 1); }, false},
        {"unlit", box, [](engine::Material& m) { m.lit = false; }, false},
        {"double sided", box, [](engine::Material& m) { m.doubleSided = true; }, false},
        {"emission", box, [](engine::Material& m) { m.emission = {1, 0, 0}; }, false},
        {"another queue", box, [](engine::Material& m) { m.renderQueue = engine::RenderQueue::AlphaTest; }, false},
        {"texture offset", box, [](engine::Material& m) { m.textureOffset = {0.5f, 0}; }, false},
    };
    for (const auto& c : cases) {
        engine::Material a("a", {1, 0, 0, 1});
        engine::Material b("b", {1, 0, 0, 1});
        c.change(b);
        engine::DrawItem first, second;
        first.mesh = box.get();
        first.material = &a;
        second.mesh = c.mesh.get();
        second.material = &b;
        EXPECT_EQ(engine::SameBatch(first, second), c.batches) << c.name;
        EXPECT_EQ(engine::Material::BatchLess(a, b) || engine::Material::BatchLess(b, a), !engine::Material::SameBatch(a, b)) << c.name;
    }
}

// Items with a cull distance drop out once the camera is farther than that from their box (not
// their centre, so a long wall stays while its near end is close); 0 leaves them to the far plane.
TEST(RenderSystem, CullDistanceMeasuresToTheNearestPoint) {
    auto backend = std::make_unique<engine::NullBackend>();
    RenderSystem rs(std::move(backend));
    struct Source : engine::RenderSource {
        std::vector<engine::DrawItem> items;
        void CollectDraws(const CameraView&, std::vector<engine::DrawItem>& out) override { out.insert(out.end(), items.begin(), items.end()); }
    } source;
    auto box = engine::MeshFactory::Builtin("Box");
    engine::Material grey("grey");
    struct Case {
        glm::vec3 centre;
        glm::vec3 size;
        float cullDistance;
        bool drawn;
    } cases[] = {
        {{0, 0, 50}, {1, 1, 1}, 100.0f, true},
        {{0, 0, 150}, {1, 1, 1}, 100.0f, false},
        {{0, 0, 150}, {1, 1, 120}, 100.0f, true},  // its near end is at 90 m
        {{0, 0, 150}, {1, 1, 1}, 0.0f, true},
        {{0, 0, 150}, {1, 1, 1}, -5.0f, true},
    };
    for (const auto& c : cases) {
        engine::DrawItem d;
        d.mesh = box.get();
        d.material = &grey;
        d.worldBounds = Bounds(c.centre, c.size);
        d.cullDistance = c.cullDistance;
        source.items = {d};
        rs.AddSource(&source);
        CameraView cam;
        cam.projection.farClip = 1000.0f;
        rs.AddCamera(&cam);
        rs.Render();
        EXPECT_EQ(rs.LastFrame().visible, c.drawn ? 1 : 0) << c.centre.z << " " << c.size.z << " " << c.cullDistance;
        rs.RemoveCamera(&cam);
    }
}

// Each camera draws a cylinder with as many sides as its size on that camera's screen needs: a far
// wheel takes a stand-in, a near one keeps every side, and the frame counts what was drawn.
TEST(RenderSystem, EachCameraDrawsSmallCylindersWithFewerSides) {
    auto backend = std::make_unique<engine::NullBackend>(1280, 720);
    engine::NullBackend* null = backend.get();
    RenderSystem rs(std::move(backend));
    struct Source : engine::RenderSource {
        engine::DrawItem item;
        void CollectDraws(const CameraView&, std::vector<engine::DrawItem>& out) override { out.push_back(item); }
    } source;
    const auto cylinder = engine::MeshFactory::Builtin("Cylinder");
    engine::Material black("black");
    source.item.mesh = cylinder.get();
    source.item.material = &black;
    rs.AddSource(&source);
    CameraView cam;
    cam.projection.farClip = 1000.0f;
    rs.AddCamera(&cam);
    // The unit cylinder's largest half-size is 1 m: 360 px / tan(30 deg) / distance on the screen.
    const struct {
        float distance;
        long triangles;
    } cases[] = {{0.0f, 96}, {10.0f, 96}, {30.0f, 64}, {60.0f, 48}, {200.0f, 32}};
    for (const auto& c : cases) {
        source.item.worldBounds = cylinder->LocalBounds().Transformed(glm::translate(glm::mat4(1.0f), {0, 0, c.distance}));
        rs.Render();
        EXPECT_EQ(rs.LastFrame().triangles, c.triangles) << c.distance << " m";
        ASSERT_EQ(null->LastPass().size(), 1u);
        EXPECT_EQ(static_cast<long>(null->LastPass()[0].mesh->Indices().size() / 3), c.triangles) << c.distance << " m";
    }
    // A second camera beside the far wheel draws it whole in its own pass.
    CameraView near;
    near.depth = 1;
    near.projection.SetPose({0, 0, 195}, glm::quat(1, 0, 0, 0));
    rs.AddCamera(&near);
    rs.Render();
    EXPECT_EQ(rs.LastFrame().triangles, 32 + 96);
    EXPECT_EQ(null->LastPass()[0].mesh, cylinder.get());
}

// The frame culls per camera, batches equal opaque items into one call and sorts blended ones
// back to front; the null backend reports it all without drawing.
TEST(RenderSystem, CullsBatchesAndOrdersPerCamera) {
    auto backend = std::make_unique<engine::NullBackend>();
    engine::NullBackend* null = backend.get();
    RenderSystem rs(std::move(backend));
    Boxes boxes;
    boxes.glass.transparent = true;
    for (int i = 0; i < 50; ++i) boxes.positions.push_back({static_cast<float>(i % 5), 0, 10.0f + static_cast<float>(i / 5)});
    boxes.positions.push_back({0, 0, -30});  // behind
    boxes.glassPositions = {{0, 0, 12}, {0, 0, 30}, {0, 0, 20}};
    rs.AddSource(&boxes);
    CameraView cam;
    rs.AddCamera(&cam);
    rs.Render();
    const engine::FrameStats& f = rs.LastFrame();
    EXPECT_EQ(f.submitted, 54);
    EXPECT_EQ(f.visible, 53);
    EXPECT_EQ(f.drawCalls, 1 + 1);  // one opaque batch; the glass, drawn in order, is one more
    const auto& order = null->LastPass();
    ASSERT_EQ(order.size(), 53u);
    const float glassZ[] = {30, 20, 12};  // far to near, after every opaque box
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(order[50 + static_cast<std::size_t>(i)].worldBounds.Center().z, glassZ[i]);
    // A second camera that sees only layer 3 draws nothing from layer 0.
    CameraView other;
    other.cullingMask = 1u << 3;
    other.depth = 1;
    rs.AddCamera(&other);
    rs.Render();
    EXPECT_EQ(rs.LastFrame().cameras, 2);
    EXPECT_EQ(rs.LastFrame().visible, 53);
}

}  // namespace
