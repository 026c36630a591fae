// Animated decorations of the screens: belts, glows, tilt parallax and clips on real time.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/ui/UiImage.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/AnimBorder.h"
#include "ui/AnimBorderGlow.h"
#include "ui/LoopObjectMovement.h"
#include "ui/ParallaxBackground.h"
#include "ui/PlayAnimUnscaled.h"

namespace {

// Tests here change the engine's time scale and fixed step, which outlive a test. Resetting them
// in the destructor also covers a test that an ASSERT ends early.
class Decorations : public testsupport::ScreensFixture {
protected:
    ~Decorations() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
    }
    engine::GameObject* At(const char* name, engine::Vector3 p) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(p);
        return go;
    }
};

TEST_F(Decorations, BeltWrapsAtItsEndAndOnRealTimeRunsTwiceAsFastAndWhilePaused) {
    engine::Time::SetFixedDeltaTime(1.0f / 60.0f);  // one physics step a frame
    struct Case {
        const char* what;
        bool unscaled;
        float timeScale;
        // Each clock that drives the belt adds 10 x 0.1 = 1: physics steps alone give 1, physics
        // and frames together 2, and a paused game leaves the frames' 1 or nothing.
        float moved;  // after 10 frames of 0.1 a step
    };
    const Case cases[] = {{"physics steps", false, 1.0f, 1.0f},
                          {"physics steps and every frame", true, 1.0f, 2.0f},
                          {"paused: only the frames", true, 0.0f, 1.0f},
                          {"paused without real time: still", false, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* belt = engine::GameObject::Create("Belt");
        // Kept inactive until list, limits and step are set, so the component first runs with
        // complete settings.
        belt->SetActive(false);
        auto* loop = belt->AddComponent<LoopObjectMovement>();
        engine::GameObject* item = At("Item", {0.0f, 0.0f, 0.0f});
        loop->_List = {item};
        loop->originLimit = At("Origin", {-5.0f, 0.0f, 0.0f});
        loop->destinyLimit = At("Destiny", {5.0f, 0.0f, 0.0f});
        loop->step = 0.1f;
        loop->_unscaledTime = c.unscaled;
        belt->SetActive(true);
        engine::Time::SetTimeScale(c.timeScale);
        Step();
        // Measured after one frame, so start-up does not count. The item travels about 2.2 at most
        // and stays well short of the limit at 5, so no wrap disturbs the difference.
        const float from = item->transform()->position().x;
        Step(10);
        EXPECT_NEAR(item->transform()->position().x - from, c.moved, 1e-3f);
        engine::Time::SetTimeScale(1.0f);
        // The list is built before the first object is destroyed, so the limits are read from
        // `loop` while the belt still exists.
        for (engine::GameObject* go : {belt, item, loop->originLimit.Get(), loop->destinyLimit.Get()})
            engine::Object::DestroyImmediate(go);
    }
    // Past the end it starts again at the origin, whatever the direction.
    struct Wrap {
        LoopMode mode;
        engine::Vector3 start, after;
    };
    // Each item starts 0.2 past its end and lands one step beyond the origin: 5.2 goes to -5 + 0.1
    // = -4.9. The other coordinate, 1, must stay as it is.
    const Wrap wraps[] = {{LoopMode::leftToRight, {5.2f, 1, 0}, {-4.9f, 1, 0}},
                          {LoopMode::rightToLeft, {-5.2f, 1, 0}, {4.9f, 1, 0}},
                          {LoopMode::downToUp, {1, 5.2f, 0}, {1, -4.9f, 0}},
                          {LoopMode::upToDown, {1, -5.2f, 0}, {1, 4.9f, 0}}};
    for (const Wrap& w : wraps) {
        auto* loop = Make<LoopObjectMovement>("Belt");
        const bool across = w.mode == LoopMode::leftToRight || w.mode == LoopMode::rightToLeft;
        // The sign turns the belt around: rightToLeft gives -1, which puts the origin at 5 and the
        // destiny at -5.
        const float sign = w.mode == LoopMode::leftToRight || w.mode == LoopMode::downToUp ? 1.0f : -1.0f;
        loop->originLimit = At("Origin", across ? engine::Vector3(-5 * sign, 0, 0) : engine::Vector3(0, -5 * sign, 0));
        loop->destinyLimit = At("Destiny", across ? engine::Vector3(5 * sign, 0, 0) : engine::Vector3(0, 5 * sign, 0));
        engine::GameObject* item = At("Item", w.start);
        loop->_List = {item};
        loop->mode = w.mode;
        loop->step = 0.1f;
        Step();
        EXPECT_NEAR(glm::distance(item->transform()->position(), w.after), 0.0f, 1e-3f) << static_cast<int>(w.mode);
        engine::Object::DestroyImmediate(loop->gameObject());
    }
}

// Plays a clip of half a second while game time stands still. A clip on real time ends and calls
// back, a looping one has no end to report, and one on game time never gets there.
TEST_F(Decorations, ClipsOnRealTimeCallBackOnceTheyEndAndALoopNever) {
    struct Case {
        const char* what;
        bool loop;
        bool useTimeScale;
        int calls;
    };
    const Case cases[] = {{"a clip that ends", false, false, 1},
                          {"a looping clip", true, false, 0},
                          {"on game time: no call", false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* animator = Make<engine::Animator>("Popup");
        animator->AddState("Double", std::make_shared<engine::AnimationClip>("Double", 0.5f, c.loop));
        engine::Time::SetTimeScale(0.0f);  // the popup shows over a stopped game
        int calls = 0;
        PlayAnimUnscaled::Play(*animator, "Double", c.useTimeScale, [&] { ++calls; });
        // 20 frames are about 0.33 s, short of the clip's 0.5 s. With the 60 below it comes to
        // about 1.33 s, more than two lengths, so a count of 1 also shows that the call is not
        // repeated.
        Step(20);
        EXPECT_EQ(calls, 0) << "not before its end";
        Step(60);
        EXPECT_EQ(calls, c.calls);
        engine::Time::SetTimeScale(1.0f);
        engine::Object::DestroyImmediate(animator->gameObject());
    }
}

TEST_F(Decorations, BorderGlowsRunStepByStepAndLoop) {
    // Builds a glow that stays inactive until its duration, its offset and its child image are in
    // place, so that it starts complete.
    auto glow = [&](const char* name, float seconds) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* g = go->AddComponent<AnimBorderGlow>();
        g->_targetAnimTime = seconds;
        g->_offsetFinalPositionX = 100.0f;
        engine::GameObject::Create("Image", go->transform())->AddComponent<engine::UiImage>();
        go->SetActive(true);
        return g;
    };
    AnimBorderGlow* top = glow("Top", 0.5f);
    AnimBorderGlow* left = glow("Left", 1.0f);
    AnimBorderGlow* bottom = glow("Bottom", 0.5f);
    engine::GameObject* frame = engine::GameObject::Create("Frame");
    frame->SetActive(false);
    auto* border = frame->AddComponent<AnimBorder>();
    // Step 0 holds two glows of different length, which makes waiting for the slower one visible.
    border->_borderSettings = {{0, {top, left}}, {1, {bottom}}};
    border->_loop = true;
    frame->SetActive(true);
    EXPECT_EQ(border->ActiveStep(), 0);
    EXPECT_FALSE(top->Finished());
    // At 60 frames a second this is about 0.67 s, between top's 0.5 s and left's 1 s.
    Step(40);  // top has finished, left not yet: still step 0
    EXPECT_TRUE(top->Finished());
    EXPECT_EQ(border->ActiveStep(), 0);
    // Now about 1.17 s in: left ended near 1 s, and bottom has run for only some 0.17 s of its 0.5
    // s.
    Step(30);
    EXPECT_EQ(border->ActiveStep(), 1) << "every glow of step 0 finished";
    EXPECT_FALSE(bottom->Finished());
    // About 1.83 s in: bottom ended near 1.5 s, and top is some 0.33 s into its second run.
    Step(40);
    EXPECT_EQ(border->ActiveStep(), 0) << "the last step loops to the first";
    EXPECT_FALSE(top->Finished()) << "reset for the new round";
    // Without the loop the last step's first finish ends it all.
    border->_loop = false;
    // About 2.3 s more, enough for the rest of step 0 (left needs its full second) and the half
    // second of step 1. The active step then stays at 1 instead of going back to 0.
    Step(140);
    EXPECT_TRUE(border->Ended());
    EXPECT_EQ(border->ActiveStep(), 1);
}

TEST_F(Decorations, ParallaxLeansAgainstTheTiltOrWithItWhenInverted) {
    struct Case {
        glm::vec3 acc;
        bool inverted;
        engine::Vector3 target;
    };
    // k = 0.075 x 20 = 1.5
    const Case cases[] = {{{0.0f, 0.0f, -1.0f}, false, {1.0f, 2.0f, 0.0f}},
                          {{0.4f, 0.0f, -1.0f}, false, {0.4f, 2.0f, 0.0f}},
                          {{0.4f, 0.0f, -1.0f}, true, {1.6f, 2.0f, 0.0f}},
                          {{0.0f, 0.8f, -1.0f}, false, {1.0f, 1.7f, 0.0f}},
                          {{0.0f, 0.8f, -1.0f}, true, {1.0f, 2.6f, 0.0f}}};
    for (const Case& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("Background");
        go->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
        // Inactive while _inverted is set, and already moved to its rest position, so the
        // component starts from both.
        go->SetActive(false);
        go->AddComponent<ParallaxBackground>()->_inverted = c.inverted;
        go->SetActive(true);
        Inject([this, c] { input->InjectAcceleration(c.acc); });
        Step(400);  // eases there at twice the frame time
        EXPECT_NEAR(glm::distance(go->transform()->localPosition(), c.target), 0.0f, 1e-3f)
            << c.acc.x << "," << c.acc.y << " inverted " << c.inverted;
        engine::Object::DestroyImmediate(go);
    }
}

}  // namespace
