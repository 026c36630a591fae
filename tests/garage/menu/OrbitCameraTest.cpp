/*
 * Exercises DragMouseOrbit on a small pivot and camera rig built by hand, without loading a scene.
 * A test sets velocities, injects touches or asks for a move, runs frames, and then reads the
 * pivot's local angles, where x is the pitch and y the heading, or the orbit's distance. The
 * limits given in SetUp are the ones the later expectations rely on.
 */
#include <cmath>

#include "engine/core/Quat.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "garage/menu/DragMouseOrbit.h"
#include "tests/garage/menu/MenuWorld.h"

namespace menutest {
namespace {

// A pivot over the car's centre with the orbit camera on its depth axis.
class Orbit : public MenuWorld {
protected:
    // Every field is set before the first Step, so the orbit's first frame already runs with its
    // target, pivot and limits. The starting pitch of 335 lies between 330 and 345, the two
    // pitches the window test starts from.
    void SetUp() override {
        engine::GameObject* target = engine::GameObject::Create("Target");
        pivot = engine::GameObject::Create("Pivot");
        pivot->transform()->SetLocalEulerAngles({335.0f, 0.0f, 0.0f});
        engine::GameObject* camera = engine::GameObject::Create("Camera", pivot->transform());
        orbit = camera->AddComponent<DragMouseOrbit>();
        orbit->target = target->transform();
        orbit->_pivot = pivot;
        orbit->distance = 8.0f;
        orbit->distanceMin = 7.0f;
        orbit->distanceMax = 15.0f;
        orbit->timeUntilRotate = 2.0f;
        Step();
    }
    engine::Vector3 Angles() const { return pivot->transform()->localEulerAngles(); }

    engine::GameObject* pivot = nullptr;
    DragMouseOrbit* orbit = nullptr;
};

TEST_F(Orbit, NeverFurtherThanTheMenuAllows) {
    // 25 is cut to 18.5, and 18.5 itself is still allowed. 10 is kept although SetUp had set 15,
    // so the call can lower the limit as well as raise it.
    for (auto [asked, kept] : {std::pair{25.0f, 18.5f}, std::pair{18.5f, 18.5f}, std::pair{10.0f, 10.0f}}) {
        orbit->setMaxDistance(asked);
        EXPECT_FLOAT_EQ(orbit->distanceMax, kept) << asked;
    }
}

TEST_F(Orbit, PitchStaysInItsWindowWhileTheHeadingTurns) {
    struct Case {
        float pitch, velocityY;
        bool pitchMoves;
    };
    // Near an edge, a step that is too large is dropped whole rather than cut to fit: at 330 a
    // velocity of -20 leaves the pitch at 330, while -2 moves it. The heading must turn in all
    // four cases.
    const Case cases[] = {{330, -20, false}, {330, -2, true}, {345, 10, false}, {345, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch + c.velocityY);
        pivot->transform()->SetLocalEulerAngles({c.pitch, 0.0f, 0.0f});
        orbit->velocityY = c.velocityY;
        orbit->velocityX = 5.0f;
        Step();
        const engine::Vector3 a = Angles();
        // Rounding means the pitch has to move by at least half a degree to count as moved.
        if (c.pitchMoves) EXPECT_NE(std::round(a.x), c.pitch);
        else EXPECT_NEAR(a.x, c.pitch, 0.01f);
        EXPECT_GE(a.x, DragMouseOrbit::kPitchLow - 0.01f);
        EXPECT_LE(a.x, DragMouseOrbit::kPitchHigh + 0.01f);
        EXPECT_GT(a.y, 0.5f);  // the heading turned
        // Both velocities are cleared and frames run, so leftover motion does not leak into the
        // next case.
        orbit->velocityX = orbit->velocityY = 0.0f;
        Step(120);
    }
}

TEST_F(Orbit, TwoFingersZoomWithinTheLimitsAndNeverTurn) {
    struct Case {
        float spread;  // pixels each finger moves outwards per frame
        float limit;
    };
    // The fingers start 1000 pixels apart. At +2 the gap grows by 4 per frame and the distance
    // falls to distanceMin, 7. At -2 they end at 500 and 700 after 200 frames, so they never
    // cross, and the distance climbs from 7 to distanceMax, 15.
    for (const Case& c : {Case{+2.0f, 7.0f}, Case{-2.0f, 15.0f}}) {
        SCOPED_TRACE(c.spread);
        const float heading = Angles().y;
        Inject([](engine::Input& in) {
            in.InjectTouchDown(1, {100, 300});
            in.InjectTouchDown(2, {1100, 300});
        });
        Step();
        float a = 100, b = 1100;
        for (int i = 0; i < 200; ++i) {
            a -= c.spread;
            b += c.spread;
            // Both moves share one injection, so the orbit sees the two fingers change in the same
            // frame.
            Inject([a, b](engine::Input& in) {
                in.InjectTouchMove(1, {a, 300});
                in.InjectTouchMove(2, {b, 300});
            });
            Step();
        }
        EXPECT_FLOAT_EQ(orbit->distance, c.limit);
        EXPECT_NEAR(Angles().y, heading, 0.01f);
        // Lifting both fingers frees ids 1 and 2 for the touches that open the next case.
        Inject([a, b](engine::Input& in) {
            in.InjectTouchUp(1, {a, 300});
            in.InjectTouchUp(2, {b, 300});
        });
        Step(2);
    }
}

TEST_F(Orbit, ATouchDuringTheIdleTurnPutsTheViewBack) {
    Step(60);  // the menu's first moments
    // These angles are the view the touch must bring back, so they are taken before the idle turn
    // has moved the heading.
    const engine::Vector3 before = Angles();
    Step(60 * 4);  // past timeUntilRotate without input
    EXPECT_TRUE(orbit->rotating);
    EXPECT_GT(std::abs(Angles().y - before.y), 1.0f);
    Inject([](engine::Input& in) { in.InjectTouchDown(1, {10, 10}); });
    Step();
    EXPECT_FALSE(orbit->rotating);
    EXPECT_NEAR(Angles().y, before.y, 0.5f);
    EXPECT_NEAR(Angles().x, before.x, 0.5f);
}

TEST_F(Orbit, MovesToAnAnchorAndHandsBackControl) {
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    anchor->transform()->SetPosition({6.0f, 3.0f, 0.0f});
    // The requested distance of 10 lies within 7 to 15. Until the move ends CanRotate stays false,
    // which keeps the player from turning the view halfway.
    orbit->SetCameraToPosition(anchor->transform(), 10.0f);
    Step();
    EXPECT_FALSE(orbit->CanRotate());
    Step(120);
    EXPECT_TRUE(orbit->CanRotate());
    EXPECT_NEAR(orbit->distance, 10.0f, 1e-3f);
    const engine::Vector3 toAnchor = glm::normalize(anchor->transform()->position() - pivot->transform()->position());
    // A dot product above 0.99 puts the pivot's forward direction within about 8 degrees of the
    // anchor.
    EXPECT_GT(glm::dot(pivot->transform()->forward(), toAnchor), 0.99f);
}

}  // namespace
}  // namespace menutest
