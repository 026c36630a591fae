/*
 * Drives real render components through a renderer on a null backend and checks what game code and
 * the renderer report back: screen points, visibility, bounds, draw items, animated transforms and
 * particle counts. The fixture makes its renderer the current one, and objects created in a test
 * reach it through the world and its render module. A test builds a small scene, changes it, calls
 * Step() to run frames of 1/60 s, and then compares the answers with numbers worked out by hand or
 * from the transforms. Visibility and draw items describe a frame, so a test steps before it first
 * reads them. Where a check comes straight after a change with no Step(), that immediacy is part
 * of what is tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/core/WorldFixture.h"

namespace {

using namespace engine;

// A headless world with the render module on the null backend, as tests of game code get it.
class RenderWorld : public coretest::WorldFixture {
protected:
    // The 1280 by 720 size is what puts the screen centre at 640, 360 in the tests below.
    RenderWorld() : renderer(std::make_unique<NullBackend>(1280, 720)) {
        // SetCurrent hands back the system it replaces, which the destructor needs to put things
        // back as they were.
        previous = RenderSystem::SetCurrent(&renderer);
        world->EmplaceSystem<RenderModule>(100, &renderer);
    }
    // C++ destroys the members of a derived class before its base, so without the explicit reset
    // the world held by the base fixture would outlive renderer. Restoring the previous system
    // comes last, so renderer is still the current one while the components go.
    ~RenderWorld() override {
        world.reset();  // components leave the registry before the renderer goes
        RenderSystem::SetCurrent(previous);
    }

    // The tag decides which camera counts as the main one. Tests that add a second camera pass
    // "Untagged" so that it does not compete for Camera::main().
    Camera* MakeCamera(const Vector3& position, const Vector3& euler, const char* tag = "MainCamera") {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(tag);
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
    // The built-in box is one unit high, so a local scale can be read directly as a size: scale y
    // = 4 gives bounds 4 high.
    MeshRenderer* MakeBox(const Vector3& position, int layer = 0) {
        GameObject* go = GameObject::Create("Box");
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        auto* mr = go->AddComponent<MeshRenderer>();
        mr->SetMesh(MeshFactory::Builtin("Box"));
        return mr;
    }

    RenderSystem renderer;
    RenderSystem* previous = nullptr;
};

// The camera component follows its transform: moving the object moves the screen points, and rays
// from the screen start at the camera.
TEST_F(RenderWorld, CameraFollowsItsTransform) {
    Camera* cam = MakeCamera({0, 2, -10}, {0, 0, 0});
    EXPECT_EQ(Camera::main(), cam);
    const Vector3 target(0, 2, 10);
    EXPECT_NEAR(cam->WorldToScreenPoint(target).x, 640.0f, 1e-3f);
    // The depth is measured along the view axis: the target at z = 10 seen from z = -10 gives 20.
    EXPECT_NEAR(cam->WorldToScreenPoint(target).z, 20.0f, 1e-4f);
    // Moving the camera 5 to the right leaves the target left of its axis, hence an x below 640.
    cam->transform()->SetPosition({5, 2, -10});
    EXPECT_LT(cam->WorldToScreenPoint(target).x, 640.0f);
    cam->transform()->SetEulerAngles({0, 90, 0});  // now facing east
    EXPECT_NEAR(cam->transform()->forward().x, 1.0f, 1e-5f);
    const Ray ray = cam->ScreenPointToRay({640, 360, 0});
    EXPECT_NEAR(ray.direction.x, 1.0f, 1e-4f);
    // The ray begins on the near plane, so through the centre pixel its origin lies exactly one
    // near-clip distance from the camera.
    EXPECT_NEAR(glm::length(ray.origin - Vector3(5, 2, -10)), cam->nearClipPlane(), 1e-4f);
    EXPECT_EQ(cam->pixelWidth(), 1280);
    // No Step() follows, so the main camera has to be gone as soon as its object is switched off.
    cam->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// What the game reads back headless: bounds follow the object, and visibility is what the
// camera (frustum, culling mask, depth order) would draw.
TEST_F(RenderWorld, VisibilityAndBoundsHeadless) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    // Every layer except 8 stays in the mask, so hiddenLayer is left out by its layer alone,
    // although it stands beside the visible box.
    cam->SetCullingMask(~(1u << 8));
    MeshRenderer* ahead = MakeBox({0, 0, 10});
    MeshRenderer* behind = MakeBox({0, 0, -10});
    MeshRenderer* hiddenLayer = MakeBox({1, 0, 10}, 8);
    MeshRenderer* disabled = MakeBox({-1, 0, 10});
    disabled->SetEnabled(false);
    ahead->transform()->SetLocalScale({2, 4, 2});
    // Visibility is the outcome of a frame, so one must run before the boxes can be asked.
    Step();
    EXPECT_TRUE(ahead->isVisible());
    EXPECT_FALSE(behind->isVisible());
    EXPECT_FALSE(hiddenLayer->isVisible());
    EXPECT_FALSE(disabled->isVisible());
    EXPECT_NEAR(ahead->bounds().Size().y, 4.0f, 1e-4f);
    EXPECT_NEAR(ahead->bounds().Center().z, 10.0f, 1e-4f);
    // A second camera that sees layer 8 makes that box visible too.
    Camera* other = MakeCamera({0, 0, 0}, {0, 0, 0}, "Untagged");
    // This mask is the exact complement of the first camera's: it sees layer 8 and nothing else,
    // so a visible hiddenLayer can only come from this camera.
    other->SetCullingMask(1u << 8);
    other->SetDepth(5);
    Step();
    EXPECT_TRUE(hiddenLayer->isVisible());
    EXPECT_EQ(renderer.LastFrame().cameras, 2);
    // Turning away hides the box on the next frame.
    cam->transform()->SetEulerAngles({0, 180, 0});
    // With the second camera off, the turned one alone decides. After a yaw of 180 it looks along
    // -Z, where the box at z = -10 stands.
    other->SetEnabled(false);
    Step();
    EXPECT_FALSE(ahead->isVisible());
    EXPECT_TRUE(behind->isVisible());
}

// A renderer that does not draw (the headless program's) collects nothing, yet answers visibility
// as the drawing one does, from the same cameras, masks and cull distances.
TEST_F(RenderWorld, NotDrawingCollectsNothingAndAnswersVisibility) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam->SetCullingMask(~(1u << 8));
    MeshRenderer* ahead = MakeBox({0, 0, 10});
    MeshRenderer* behind = MakeBox({0, 0, -10});
    MeshRenderer* hiddenLayer = MakeBox({1, 0, 10}, 8);
    MeshRenderer* farAway = MakeBox({0, 0, 90});
    // The box is straight ahead, but its 90 metres exceed this limit of 50, so it covers the cull
    // distance case.
    farAway->SetCullDistance(50.0f);
    MeshRenderer* disabled = MakeBox({-1, 0, 10});
    disabled->SetEnabled(false);
    auto* lamp = GameObject::Create("Lamp")->AddComponent<SpriteRenderer>();
    lamp->transform()->SetPosition({0, 1, 20});
    lamp->SetBillboard(BillboardMode::Facing);
    // RenderSource is the common base of mesh and sprite renderers. The order here is the order of
    // the expected flags further down.
    const std::vector<const RenderSource*> all{ahead, behind, hiddenLayer, farAway, disabled, lamp};
    auto answers = [&] {
        std::vector<bool> seen;
        for (const RenderSource* s : all) seen.push_back(s->WasVisibleLastFrame());
        return seen;
    };
    Step();
    // Kept as the reference: the same scene is stepped again with drawing off and must give the
    // same six flags.
    const std::vector<bool> drawing = answers();
    EXPECT_EQ(drawing, (std::vector<bool>{true, false, false, false, false, true}));
    EXPECT_GT(renderer.LastFrame().submitted, 0);

    renderer.SetDrawing(false);
    Step();
    EXPECT_EQ(answers(), drawing);
    EXPECT_TRUE(renderer.LastItems().empty());
    EXPECT_EQ(renderer.LastFrame().submitted, 0);
    EXPECT_EQ(renderer.LastFrame().drawCalls, 0);
    // The answer follows the objects and the camera without another collect.
    ahead->transform()->SetPosition({0, 0, -5});
    // There is no Step() between the move and this check. The box is now at z = -5, behind a
    // camera that still looks along +Z.
    EXPECT_FALSE(ahead->isVisible());
    // Looking along -Z, the camera has the boxes at -5 and -10 in front and the lamp at z = 20
    // behind. The nearer box does not hide the other one, as visibility takes no account of
    // occlusion.
    cam->transform()->SetEulerAngles({0, 180, 0});
    Step();
    EXPECT_TRUE(behind->isVisible());
    EXPECT_TRUE(ahead->isVisible());
    EXPECT_FALSE(lamp->isVisible());
    renderer.SetDrawing(true);
}

// Renderers keep their world matrix while nothing moves; every change that moves them (their own,
// a parent's or grandparent's, a new parent, a new mesh) still reaches the drawn item.
TEST_F(RenderWorld, DrawnPlacementFollowsEveryMove) {
    MakeCamera({0, 0, -50}, {0, 0, 0});
    GameObject* top = GameObject::Create("Top");
    GameObject* mid = GameObject::Create("Mid", top->transform());
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition({3, 0, 0});
    MeshRenderer* box = MakeBox({0, 0, 0});
    box->transform()->SetParent(mid->transform());
    auto* sprite = GameObject::Create("Lamp", mid->transform())->AddComponent<SpriteRenderer>();
    // Returns a copy, so the result does not depend on the renderer's list staying as it is. A
    // source that was not drawn yields a default item, which then fails the comparisons.
    auto drawn = [&](const RenderSource* source) {
        for (const DrawItem& d : renderer.LastItems())
            if (d.source == source) return d;
        return DrawItem{};
    };
    // The changes add up, as nothing is undone between them: "grandparent scale" acts on a
    // hierarchy that has already been moved and turned. The first entry changes nothing and checks
    // the starting placement.
    struct Change {
        const char* name;
        std::function<void()> apply;
    } changes[] = {
        {"none", [] {}},
        {"own move", [&] { box->transform()->SetLocalPosition({1, 2, 3}); }},
        {"parent move", [&] { mid->transform()->SetLocalPosition({0, 5, 0}); }},
        {"grandparent turn", [&] { top->transform()->SetEulerAngles({0, 90, 0}); }},
        {"grandparent scale", [&] { top->transform()->SetLocalScale({2, 2, 2}); }},
        {"new parent", [&] {
             box->transform()->SetParent(other->transform(), false);
             sprite->transform()->SetParent(other->transform(), false);
         }},
        {"new mesh", [&] { box->SetMesh(MeshFactory::Builtin("Cylinder")); }},
        {"sprite size", [&] { sprite->SetSize({3, 1}); }},
    };
    for (const auto& s : changes) {
        s.apply();
        Step();
        const DrawItem d = drawn(box);
        // The expected matrix is read afresh from the transform, so a renderer still holding its
        // old matrix shows up as a difference under the name of the change.
        const glm::mat4 want = box->transform()->localToWorldMatrix();
        EXPECT_EQ(d.mesh, box->mesh().get()) << s.name;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_NEAR(d.model[c][r], want[c][r], 1e-4f) << s.name;
        EXPECT_NEAR(glm::length(d.worldBounds.Center() - box->bounds().Center()), 0.0f, 1e-4f) << s.name;
        // A sprite is a unit quad stretched by its size, so {3, 1} triples the model's x axis
        // although the transform has not changed. A cached matrix must therefore follow the size
        // as well.
        const glm::mat4 wantSprite = sprite->transform()->localToWorldMatrix() * glm::scale(glm::mat4(1.0f), glm::vec3(sprite->size(), 1.0f));
        const DrawItem ds = drawn(sprite);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_NEAR(ds.model[c][r], wantSprite[c][r], 1e-4f) << s.name;
    }
}

// An animator on scaled time stops with the game (time scale 0); one on unscaled time keeps
// moving its child; the ragdoll switch hands the animated bones over and freezes them.
TEST_F(RenderWorld, AnimatorOnScaledAndUnscaledTime) {
    auto clip = std::make_shared<AnimationClip>("bob", 1.0f, true);
    // Height equals clip time here, so a y of 0.25 means a quarter second has been played.
    clip->AddCurve(AnimProperty::Position, "Arm").keys = {{0, {0, 0, 0, 0}}, {1, {0, 1, 0, 0}}};
    clip->AddCurve(AnimProperty::Color, "Arm").keys = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}};
    Animator* animators[2];
    Transform* arms[2];
    for (int i = 0; i < 2; ++i) {
        GameObject* body = GameObject::Create("Body");
        GameObject* arm = GameObject::Create("Arm", body->transform());
        // The colour curve needs a renderer on the arm to act on; its material is read back below.
        arm->AddComponent<MeshRenderer>()->SetMesh(MeshFactory::Builtin("Box"));
        animators[i] = body->AddComponent<Animator>();
        animators[i]->AddState("bob", clip);
        arms[i] = arm->transform();
    }
    animators[1]->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Step(15);  // a quarter second
    // The tolerance of 0.02 is just over one frame of 1/60 s, so it does not matter whether the
    // first frame already advances the clip.
    EXPECT_NEAR(arms[0]->localPosition().y, 0.25f, 0.02f);
    EXPECT_NEAR(arms[1]->localPosition().y, 0.25f, 0.02f);
    Time::SetTimeScale(0.0f);
    Step(15);
    EXPECT_NEAR(arms[0]->localPosition().y, 0.25f, 0.02f);
    EXPECT_NEAR(arms[1]->localPosition().y, 0.5f, 0.02f);
    EXPECT_NEAR(arms[1]->GetComponent<MeshRenderer>()->material().color.b, 0.5f, 0.05f);
    // The clock must run again before the ragdoll part. At time scale 0 the scaled animator would
    // stand still anyway, and the freeze check would prove nothing.
    Time::SetTimeScale(1.0f);

    std::vector<Transform*> handed;
    animators[0]->SetRagdollHook([&](Animator&, bool on, const std::vector<Transform*>& bones) {
        if (on) handed = bones;
    });
    animators[0]->SetRagdoll(true);
    // The arm is the one object the clip's curves name, so it alone is handed over, once, although
    // two curves target it. The body is not included.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], arms[0]);
    const float y = arms[0]->localPosition().y;
    // Ten frames would move a running arm by about 0.17, far more than the exact comparison below
    // allows.
    Step(10);
    EXPECT_FLOAT_EQ(arms[0]->localPosition().y, y);
}

// Particles follow the game clock; trails drop points older than their time; text reports a size.
TEST_F(RenderWorld, ParticlesTrailsAndTextHeadless) {
    MakeCamera({0, 0, -10}, {0, 0, 0});
    GameObject* fx = GameObject::Create("Sparks");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->settings().life = 0.5f;
    // Without variation all particles share one life of 0.5 s, which makes the moment of death
    // exact: after 20 frames (0.33 s) they live, after 35 (0.58 s) they are gone.
    ps->settings().lifeVariation = 0.0f;
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 20);
    Step(20);
    EXPECT_TRUE(ps->isAlive());
    Step(15);
    EXPECT_FALSE(ps->isAlive());

    GameObject* car = GameObject::Create("Car");
    auto* trail = car->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    for (int i = 0; i < 60; ++i) {
        car->transform()->SetPosition({static_cast<float>(i), 0, 0});
        Step();
    }
    // One point a frame at 60 frames a second, kept for half a second.
    EXPECT_GE(trail->positionCount(), 29);
    // Half a second holds about 30 points; the range leaves room for a point right at the age
    // limit and for the newest one.
    EXPECT_LE(trail->positionCount(), 32);
    trail->emitting = false;
    // Forty frames are 0.67 s, longer than the trail's 0.5 s, so with no new points all the old
    // ones expire.
    Step(40);
    EXPECT_EQ(trail->positionCount(), 0);

    GameObject* sign = GameObject::Create("Sign");
    sign->transform()->SetPosition({0, 0, 5});
    auto* text = sign->AddComponent<TextMesh>();
    // Five Cyrillic letters, each two bytes in UTF-8, so the measuring is tried with text outside
    // ASCII.
    text->SetText("Город");
    text->SetCharacterSize(0.5f);
    Step();
    EXPECT_GT(text->size().x, 1.0f);
    EXPECT_TRUE(text->isVisible());
}


// Renderers that stand still rest in the registry's grid and are skipped where no camera can see
// their cell. What is drawn must be exactly what a test of every renderer against every camera
// draws, across camera moves, renderers moving (themselves or through a parent), enabled and
// disabled, destroyed, given a new mesh, cull distance or layer, and a mesh growing under them.
TEST_F(RenderWorld, RestingRenderersDrawExactlyWhatEveryCameraSees) {
    Camera* cam = MakeCamera({0, 5, -300}, {0, 0, 0});
    cam->SetFarClipPlane(600.0f);
    cam->SetCullingMask(~(1u << 5));
    // Faces the main camera from the opposite side and stays off until the "a second camera" step.
    Camera* mirror = MakeCamera({0, 5, 300}, {0, 180, 0}, "Untagged");
    mirror->gameObject()->SetActive(false);
    GameObject* group = GameObject::Create("Group");
    // A separate mesh with the box's geometry, so that it can be enlarged later without touching
    // the built-in box the others share.
    auto grown = std::make_shared<Mesh>("Grown", MeshFactory::Builtin("Box")->Vertices(), MeshFactory::Builtin("Box")->Indices());
    std::vector<MeshRenderer*> boxes;
    std::vector<SpriteRenderer*> lamps;
    // A fixed seed gives the same city on every run, so an index in a failure message names the
    // same box each time.
    std::uint32_t seed = 7;
    auto next = [&seed](float lo, float hi) {
        // The unsigned product wraps by definition. The top 24 bits, divided by 2^24, give a
        // fraction from 0 up to but not including 1. The first call yields about 0.2388, so
        // next(-700, 700) returns about -365.7.
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 600; ++i) {
        // Calls inside braces run from left to right, so x, y and z take their numbers in a fixed
        // order. Every seventh box lands on layer 5, which the main camera does not see.
        MeshRenderer* box = MakeBox({next(-700, 700), next(0, 10), next(-700, 700)}, i % 7 == 0 ? 5 : 0);
        if (i % 3 == 0) box->SetCullDistance(150.0f);
        if (i % 50 == 0) box->transform()->SetParent(group->transform());
        if (i % 97 == 0) box->SetMesh(grown);
        boxes.push_back(box);
        if (i % 4 == 0) {
            GameObject* post = GameObject::Create("Lamp", i % 100 == 0 ? group->transform() : nullptr);
            // Set after the parent is chosen and in world space, so the lamp stands 4 above its
            // box in either case.
            post->transform()->SetPosition(box->transform()->position() + Vector3(0, 4, 0));
            auto* lamp = post->AddComponent<SpriteRenderer>();
            lamp->SetSize({0.5f, 0.5f});
            lamp->SetCullDistance(i % 8 == 0 ? 150.0f : 0.0f);
            lamps.push_back(lamp);
        }
    }
    // The reference answer: tests each active renderer against each active camera directly,
    // without the grid. It returns the indices that differ, "hidden" for one that should have been
    // seen and "drawn" for one that should not, so an empty string means full agreement.
    auto mismatches = [&] {
        std::string out;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            MeshRenderer* box = boxes[i];
            if (!box->isActiveAndEnabled()) continue;
            bool want = false;
            for (Camera* c : {cam, mirror}) {
                if (!c->isActiveAndEnabled()) continue;
                const Bounds b = box->bounds();
                const float cull = box->cullDistance();
                // A limit of zero or less means no limit. Otherwise both sides are squared: 150
                // compares against 22500.
                const bool near = cull <= 0.0f || b.SqrDistance(c->transform()->position()) <= cull * cull;
                want = want || (near && RenderSystem::IsVisible(c->view(), b, box->gameObject()->layer()));
            }
            if (want != box->isVisible()) out += std::to_string(i) + (want ? " hidden; " : " drawn; ");
        }
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            SpriteRenderer* lamp = lamps[i];
            if (!lamp->isActiveAndEnabled()) continue;
            // Bounds are rebuilt from the quad, the lamp's size and its transform rather than
            // taken from the renderer, so a stale cached placement cannot hide itself.
            const glm::mat4 model = lamp->transform()->localToWorldMatrix() * glm::scale(glm::mat4(1.0f), glm::vec3(lamp->size(), 1.0f));
            const Bounds b = MeshFactory::Builtin("Quad")->LocalBounds().Transformed(model);
            bool want = false;
            for (Camera* c : {cam, mirror}) {
                if (!c->isActiveAndEnabled()) continue;
                const float cull = lamp->cullDistance();
                const bool near = cull <= 0.0f || b.SqrDistance(c->transform()->position()) <= cull * cull;
                want = want || (near && RenderSystem::IsVisible(c->view(), b, lamp->gameObject()->layer()));
            }
            if (want != lamp->isVisible()) out += "lamp " + std::to_string(i) + (want ? " hidden; " : " drawn; ");
        }
        return out;
    };
    auto resting = [&] {
        int n = 0;
        for (MeshRenderer* box : boxes) n += RenderRegistry::Resting(box) ? 1 : 0;
        for (SpriteRenderer* lamp : lamps) n += RenderRegistry::Resting(lamp) ? 1 : 0;
        return n;
    };
    Step(MeshRenderer::kStillFrames + 2);
    // Of 750 renderers (600 boxes and 150 lamps) most must be resting by now; otherwise the
    // comparisons below would pass without using the grid.
    EXPECT_GT(resting(), 650);
    // Each step builds on the scene the earlier ones left, so their order matters: "back on"
    // undoes the step before it, and the steps after the destruction work on a shorter list.
    struct Change {
        const char* name;
        std::function<void()> apply;
    } changes[] = {
        {"camera turns", [&] { cam->transform()->SetEulerAngles({0, 90, 0}); }},
        {"camera moves into the city", [&] { cam->transform()->SetPosition({100, 5, 50}); }},
        {"boxes move", [&] {
             // Into view, from wherever they stood.
             for (int i = 1; i < 600; i += 41) boxes[i]->transform()->SetPosition({next(150, 250), 3, next(0, 100)});
         }},
        {"their group moves", [&] { group->transform()->SetPosition({500, 0, 0}); }},
        {"some disabled, some objects off", [&] {
             // Two ways of going away: the component alone, or its whole object. Box 106 is in
             // both series and gets both.
             for (int i = 2; i < 600; i += 13) boxes[i]->SetEnabled(false);
             for (int i = 4; i < 600; i += 17) boxes[i]->gameObject()->SetActive(false);
         }},
        {"back on", [&] {
             // Starts and strides must match those of the step before, or some boxes would stay
             // off and drop out of the comparison.
             for (int i = 2; i < 600; i += 13) boxes[i]->SetEnabled(true);
             for (int i = 4; i < 600; i += 17) boxes[i]->gameObject()->SetActive(true);
         }},
        {"some destroyed", [&] {
             // The list is rebuilt without the 21 destroyed boxes, as mismatches() and resting()
             // would otherwise follow dead pointers. Later indices shift, so a number in a message
             // refers to the list as it is at that moment.
             std::vector<MeshRenderer*> kept;
             for (std::size_t i = 0; i < boxes.size(); ++i) {
                 if (i % 29 == 5) {
                     Object::DestroyImmediate(boxes[i]->gameObject());
                 } else {
                     kept.push_back(boxes[i]);
                 }
             }
             boxes = kept;
         }},
        {"new meshes", [&] {
             for (int i = 6; i < static_cast<int>(boxes.size()); i += 31) boxes[i]->SetMesh(MeshFactory::Builtin("Cylinder"));
         }},
        {"cull distances dropped", [&] {
             // Only the boxes lose their limit; half of the lamps keep 150.
             for (MeshRenderer* box : boxes) box->SetCullDistance(0.0f);
         }},
        {"layers change", [&] {
             for (int i = 0; i < static_cast<int>(boxes.size()); i += 7) boxes[i]->gameObject()->SetLayer(i % 2 ? 0 : 5);
         }},
        {"a mesh grows under its renderers", [&] {
             std::vector<Vertex> v = grown->Vertices();
             for (Vertex& x : v) x.position *= 400.0f;
             // The mesh is changed in place, so its renderers keep the same pointer and no setter
             // is called on them. They have to notice that the box has become 400 times larger.
             grown->Set(v, grown->Indices());
         }},
        {"lamps grow, some turn to face the camera", [&] {
             for (std::size_t i = 0; i < lamps.size(); i += 3) lamps[i]->SetSize({40.0f, 40.0f});
             for (std::size_t i = 1; i < lamps.size(); i += 5) lamps[i]->SetBillboard(BillboardMode::Facing);
         }},
        {"a second camera", [&] { mirror->gameObject()->SetActive(true); }},
        {"the main camera turns away", [&] { cam->transform()->SetEulerAngles({0, 270, 0}); }},
    };
    for (const auto& c : changes) {
        c.apply();
        // Compared twice: right after the change, when moved renderers may have left the grid, and
        // again after enough still frames for them to rest in their new cells.
        Step();
        EXPECT_EQ(mismatches(), "") << c.name << ", the frame after";
        Step(MeshRenderer::kStillFrames + 2);
        EXPECT_EQ(mismatches(), "") << c.name << ", once settled";
    }
    // Guards the whole run: 579 boxes and 150 lamps remain, and many of them must be back in the
    // grid for the last comparisons to mean anything.
    EXPECT_GT(resting(), 400);
}

}  // namespace

// A main camera that goes away while another camera lives must not stay behind as the main view:
// the fallback search would otherwise read the destroyed camera when the next one is disabled.
TEST_F(RenderWorld, DestroyedMainCameraIsForgotten) {
    Camera* main = MakeCamera({0, 2, -10}, {0, 0, 0});
    Camera* other = MakeCamera({0, 5, -10}, {0, 0, 0}, "Untagged");
    ASSERT_EQ(renderer.MainCamera(), &main->view());
    Object::Destroy(main->gameObject());
    // After this frame main points to a destroyed camera, so the checks below compare against
    // other and null only.
    Step();
    // The remaining camera becomes the main view although it is tagged "Untagged".
    EXPECT_EQ(renderer.MainCamera(), &other->view());
    // No frame runs before the next check, so the fallback search must find no camera at once.
    other->SetEnabled(false);
    EXPECT_EQ(renderer.MainCamera(), nullptr);
}
