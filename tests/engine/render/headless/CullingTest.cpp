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
    EXPECT_EQ(f.drawCalls, 1 + 3);  // one instanced batch, three blended draws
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
