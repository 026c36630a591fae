#include <gtest/gtest.h>

#include "engine/render/AnimationPlayer.h"
#include "engine/render/Animator.h"

namespace {

using namespace engine;

std::shared_ptr<AnimationClip> Slide(const char* name, float from, float to, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->AddCurve(AnimProperty::Position, "Door").keys = {{0, {from, 0, 0, 0}}, {length, {to, 0, 0, 0}}};
    clip->AddCurve(AnimProperty::Float, "", "glow").keys = {{0, {0, 0, 0, 0}}, {length, {1, 0, 0, 0}}};
    return clip;
}

float DoorX(const AnimationPlayer& p) {
    for (const AnimatedValue& v : p.Values()) {
        if (v.curve->property == AnimProperty::Position && v.curve->target == "Door") return v.value.x;
    }
    return -999.0f;
}

// Keys interpolate linearly and hold outside their range; colours interpolate per channel.
TEST(ClipCurve, InterpolatesAndHolds) {
    ClipCurve c;
    c.property = AnimProperty::Color;
    c.keys = {{1, {0, 0, 0, 1}}, {2, {1, 0.5f, 0, 1}}, {4, {1, 1, 1, 0}}};
    struct {
        float t;
        glm::vec4 want;
    } cases[] = {{0, {0, 0, 0, 1}}, {1, {0, 0, 0, 1}}, {1.5f, {0.5f, 0.25f, 0, 1}}, {3, {1, 0.75f, 0.5f, 0.5f}}, {9, {1, 1, 1, 0}}};
    for (const auto& k : cases) {
        const glm::vec4 got = c.Evaluate(k.t);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], k.want[i], 1e-5f) << "t=" << k.t;
    }
}

// Scaled-time animations freeze with the game (time scale 0 in the pause screen); unscaled ones keep
// running. Both see the same clip the same way once the clock they follow advances.
TEST(AnimationPlayer, FollowsScaledOrUnscaledTime) {
    struct Case {
        AnimatorUpdateMode mode;
        float timeScale;
        float expectedX;  // after 60 frames of 1/60 s real time
    } cases[] = {
        {AnimatorUpdateMode::Normal, 1.0f, 1.0f},
        {AnimatorUpdateMode::Normal, 0.0f, 0.0f},
        {AnimatorUpdateMode::Normal, 0.5f, 0.5f},
        {AnimatorUpdateMode::UnscaledTime, 0.0f, 1.0f},
        {AnimatorUpdateMode::UnscaledTime, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        AnimationPlayer p;
        p.updateMode = c.mode;
        p.AddState("open", Slide("open", 0, 2, 2, false));
        for (int i = 0; i < 60; ++i) p.Update(c.timeScale / 60.0f, 1.0f / 60.0f);
        EXPECT_NEAR(DoorX(p), c.expectedX, 1e-3f) << static_cast<int>(c.mode) << " scale " << c.timeScale;
        EXPECT_NEAR(p.GetFloat("glow"), c.expectedX / 2.0f, 1e-3f);
    }
}

// Looping clips wrap; one-shot clips hold their last pose.
TEST(AnimationPlayer, LoopsWrapAndOneShotsHold) {
    AnimationPlayer loop, once;
    loop.AddState("spin", Slide("spin", 0, 1, 1, true));
    once.AddState("spin", Slide("spin", 0, 1, 1, false));
    for (AnimationPlayer* p : {&loop, &once}) p->Update(2.25f, 2.25f);
    EXPECT_NEAR(DoorX(loop), 0.25f, 1e-4f);
    EXPECT_NEAR(DoorX(once), 1.0f, 1e-4f);
    EXPECT_NEAR(loop.NormalizedTime(), 2.25f, 1e-4f);
}

// Triggers move one step and are spent; bools hold a state; exit time waits for the clip's end;
// a transition to a missing state is ignored rather than leaving the player nowhere.
TEST(AnimationPlayer, StatesFollowTriggersBoolsAndExitTimes) {
    AnimationPlayer p;
    p.AddState("idle", Slide("idle", 0, 0, 1, true));
    p.AddState("open", Slide("open", 0, 2, 1, false));
    p.AddState("closing", Slide("closing", 2, 0, 1, false));
    p.AddState("broken", Slide("broken", 5, 5, 1, false));
    using K = AnimatorCondition::Kind;
    p.AddTransition({"idle", "open", {{K::Trigger, "Open"}}});
    p.AddTransition({"open", "closing", {}, true, 1.0f});
    p.AddTransition({"closing", "idle", {{K::IfFalse, "Stuck"}}, true, 1.0f});
    p.AddTransition({"", "broken", {{K::IfTrue, "Crashed"}}});
    p.AddTransition({"idle", "nowhere", {{K::Trigger, "Open"}}});

    p.Update(0.1f, 0.1f);
    EXPECT_EQ(p.CurrentState(), "idle");
    p.SetTrigger("Open");
    p.Update(0.1f, 0.1f);
    EXPECT_EQ(p.CurrentState(), "open");
    EXPECT_FALSE(p.IsTriggerSet("Open"));
    p.Update(0.5f, 0.5f);
    EXPECT_EQ(p.CurrentState(), "open");  // exit time not reached
    EXPECT_NEAR(DoorX(p), 1.0f, 1e-4f);
    p.Update(0.6f, 0.6f);
    EXPECT_EQ(p.CurrentState(), "closing");
    p.SetBool("Stuck", true);
    p.Update(2.0f, 2.0f);
    EXPECT_EQ(p.CurrentState(), "closing");  // bool holds it
    p.SetBool("Stuck", false);
    p.Update(0.01f, 0.01f);
    EXPECT_EQ(p.CurrentState(), "idle");
    p.SetBool("Crashed", true);
    p.Update(0.01f, 0.01f);
    EXPECT_EQ(p.CurrentState(), "broken");  // from any state
    EXPECT_FALSE(p.Play("missing"));
    EXPECT_EQ(p.CurrentState(), "broken");
}

// The ragdoll switch calls the hook once per change and freezes the animation meanwhile.
TEST(AnimationPlayer, RagdollHandsOverAndFreezes) {
    AnimationPlayer p;
    p.AddState("walk", Slide("walk", 0, 1, 1, true));
    std::vector<bool> calls;
    p.SetRagdollHook([&](bool on) { calls.push_back(on); });
    p.Update(0.25f, 0.25f);
    p.SetRagdoll(true);
    p.SetRagdoll(true);
    p.Update(0.5f, 0.5f);
    EXPECT_NEAR(DoorX(p), 0.25f, 1e-4f);
    p.SetRagdoll(false);
    p.Update(0.25f, 0.25f);
    EXPECT_NEAR(DoorX(p), 0.5f, 1e-4f);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

// Transition texts as documents write them; malformed ones are refused with a reason.
TEST(AnimatorTransitions, ParseFromDocumentText) {
    using K = AnimatorCondition::Kind;
    struct Case {
        const char* text;
        bool ok;
        const char* from;
        const char* to;
        std::vector<AnimatorCondition> conditions;
        bool exit;
        float exitTime;
    } cases[] = {
        {"idle -> open trigger:Open", true, "idle", "open", {{K::Trigger, "Open"}}, false, 1},
        {"* -> broken if:Crashed", true, "", "broken", {{K::IfTrue, "Crashed"}}, false, 1},
        {"closing  ->  idle ifnot:Stuck exit:0.5", true, "closing", "idle", {{K::IfFalse, "Stuck"}}, true, 0.5f},
        {"open -> closing exit:1", true, "open", "closing", {}, true, 1},
        {"open closing", false, "", "", {}, false, 1},
        {"open ->", false, "", "", {}, false, 1},
        {"a -> b trigger:", false, "", "", {}, false, 1},
        {"a -> b exit:soon", false, "", "", {}, false, 1},
        {"a -> b exit:-1", false, "", "", {}, false, 1},
        {"a -> b when:Open", false, "", "", {}, false, 1},
    };
    for (const Case& c : cases) {
        AnimatorTransition t;
        std::string error;
        ASSERT_EQ(Animator::ParseTransition(c.text, t, error), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(t.from, c.from) << c.text;
        EXPECT_EQ(t.to, c.to) << c.text;
        ASSERT_EQ(t.conditions.size(), c.conditions.size()) << c.text;
        for (std::size_t i = 0; i < t.conditions.size(); ++i) {
            EXPECT_EQ(t.conditions[i].kind, c.conditions[i].kind) << c.text;
            EXPECT_EQ(t.conditions[i].parameter, c.conditions[i].parameter) << c.text;
        }
        EXPECT_EQ(t.hasExitTime, c.exit) << c.text;
        if (c.exit) {
            EXPECT_FLOAT_EQ(t.exitTime, c.exitTime) << c.text;
        }
    }
}

// Replacing the clip of the playing state must not leave the sampled pose pointing at the old clip.
TEST(AnimationPlayer, ReplacingThePlayingClipResamples) {
    AnimationPlayer p;
    p.AddState("a", Slide("a", 0, 1, 1, false));
    p.Update(0.5f, 0.5f);
    p.AddState("a", Slide("a", 10, 20, 1, false));
    EXPECT_NEAR(DoorX(p), 15.0f, 1e-4f);
}

}  // namespace
