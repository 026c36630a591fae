/*
 * Runs scenes written as JSON through the real loading path and checks the render components that
 * come out. Each test writes its asset files first, loads the scene by name, steps the world, then
 * finds objects by name and inspects their components. The fixture supplies a RenderSystem on the
 * null backend, so cameras, materials, animation and text are exercised without a GPU. One test
 * covers well-formed assets and the other covers broken ones.
 */
#include "tests/engine/core/AssetFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TextMesh.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;

// Owns the renderer that the world's RenderModule points to, and makes it the current RenderSystem
// for the length of one test.
class RenderDocuments : public coretest::AssetFixture {
protected:
    RenderDocuments() : renderer(std::make_unique<NullBackend>()) {
        previous = RenderSystem::SetCurrent(&renderer);
        world->EmplaceSystem<RenderModule>(100, &renderer);
    }
    // The world has to go first: its RenderModule holds a pointer to renderer, and this class's
    // members are destroyed before those of the base. Only then is the earlier current system put
    // back, so no later test finds a pointer to a dead renderer.
    ~RenderDocuments() override {
        world.reset();
        RenderSystem::SetCurrent(previous);
    }
    RenderSystem renderer;
    RenderSystem* previous = nullptr;
};

// A scene authored with render components: equal inline colours share one material (one batch),
// material and clip assets load by path, and fields land before the first frame.
TEST_F(RenderDocuments, ScenesBuildCamerasRenderersAndAnimators) {
    Write("materials/brick.json", R"({"color": "#AA4020", "emission": [0.1, 0, 0], "textureScale": [2, 2]})");
    // One turn about Y in one second, looping. The rest clip holds a single zero key, so entering
    // it must bring the angle back to 0.
    Write("anims/spin.json", R"({"length": 1, "loop": true, "curves": [
        {"property": "Rotation", "keys": [[0, 0, 0, 0], [1, 0, 360, 0]]}]})");
    Write("anims/rest.json", R"({"curves": [{"property": "Rotation", "keys": [[0, 0, 0, 0]]}]})");
    // Animator states go by the clip's file name without folder or extension, which is how
    // defaultState and the transition refer to "spin" and "rest".
    Write("scenes/Street.json", R"({"name": "Street", "objects": [
        {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"fieldOfView": 40, "clearFlags": "SolidColor", "cullingMask": -1}}]},
        {"name": "A", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box", "color": "#FF0000"}}]},
        {"name": "B", "position": [2, 0, 0], "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box", "color": "#FF0000"}}]},
        {"name": "C", "position": [-2, 0, 0], "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box", "material": "materials/brick.json"}}]},
        {"name": "Spinner", "position": [0, 2, 0], "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Sphere"}},
            {"type": "Animator", "fields": {"clips": ["anims/spin.json", "anims/rest.json"], "defaultState": "spin",
                                            "transitions": ["spin -> rest trigger:Stop"]}}]},
        {"name": "Label", "components": [{"type": "TextMesh", "fields": {"text": "Hola", "anchor": "LowerLeft", "characterSize": 2}}]}
    ]})");
    ASSERT_TRUE(world->sceneManager().LoadScene("Street"));
    Step();
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 40.0f);
    EXPECT_EQ(cam->clearFlags(), ClearFlags::SolidColor);
    auto* a = GameObject::Find("A")->GetComponent<MeshRenderer>();
    auto* b = GameObject::Find("B")->GetComponent<MeshRenderer>();
    auto* c = GameObject::Find("C")->GetComponent<MeshRenderer>();
    // Compares pointers, not colours: two separate red materials would fail here.
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    // AA is 170, so red must be 170 / 255, about 0.667, with no colour-space conversion on the
    // way.
    EXPECT_FLOAT_EQ(c->sharedMaterial()->color.r, 0xAA / 255.0f);
    EXPECT_FLOAT_EQ(c->sharedMaterial()->textureScale.x, 2.0f);
    EXPECT_TRUE(a->isVisible() && b->isVisible() && c->isVisible());
    auto* spinner = GameObject::Find("Spinner");
    EXPECT_EQ(spinner->GetComponent<Animator>()->currentState(), "spin");
    // With the step above this makes 16 steps; at 1/60 s each, 360 * 16 / 60 = 96 degrees. The
    // tolerance of 8 allows one 6-degree step either way.
    Step(15);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().y, 96.0f, 8.0f);
    // The trigger is only set here; the next step takes the transition and applies the new clip's
    // pose.
    spinner->GetComponent<Animator>()->SetTrigger("Stop");
    Step();
    EXPECT_EQ(spinner->GetComponent<Animator>()->currentState(), "rest");
    EXPECT_NEAR(spinner->transform()->localEulerAngles().y, 0.0f, 1e-3f);
    auto* label = GameObject::Find("Label")->GetComponent<TextMesh>();
    EXPECT_EQ(label->anchor(), TextAnchor::LowerLeft);
    EXPECT_GT(label->size().x, 4.0f);
}

// Bad assets never crash a scene: a mesh path that leaves the assets folder, a missing clip and a
// malformed material are logged, and the objects still load (drawing nothing, or in the inline colour).
TEST_F(RenderDocuments, BadAssetsAreLoggedNotFatal) {
    // This is valid JSON with a colour that cannot be read, so the failure comes from the value
    // and not from the syntax.
    Write("materials/broken.json", R"({"color": "red and shiny"})");
    Write("scenes/Bad.json", R"({"name": "Bad", "objects": [
        {"name": "Escape", "components": [{"type": "MeshRenderer", "fields": {"mesh": "../../../etc/passwd"}}]},
        {"name": "Broken", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box", "material": "materials/broken.json", "color": "#00FF00"}}]},
        {"name": "Lost", "components": [{"type": "Animator", "fields": {"clips": ["anims/missing.json"], "defaultState": "missing"}}]}
    ]})");
    // Must be in place before LoadScene, since the errors checked below may be logged while the
    // scene loads.
    testsupport::LogCapture log;
    ASSERT_TRUE(world->sceneManager().LoadScene("Bad"));
    Step();
    EXPECT_EQ(GameObject::Find("Escape")->GetComponent<MeshRenderer>()->mesh(), nullptr);
    auto* broken = GameObject::Find("Broken")->GetComponent<MeshRenderer>();
    ASSERT_NE(broken->sharedMaterial(), nullptr);
    // The material file failed, so the green comes from the inline colour given beside it.
    EXPECT_FLOAT_EQ(broken->sharedMaterial()->color.g, 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.json"));
    // A default state whose clip did not load leaves the animator with no state, not with the name
    // it was asked for.
    EXPECT_EQ(GameObject::Find("Lost")->GetComponent<Animator>()->currentState(), "");
}

}  // namespace
