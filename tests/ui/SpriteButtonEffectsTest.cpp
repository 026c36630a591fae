// Press feedback of the 3D screens' sprite buttons, which find their own touches by ray casts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/ButtonEffect.h"
#include "ui/ButtonFadeEffect.h"
#include "ui/ButtonOnPressSprites.h"
#include "ui/GuiButtons.h"

namespace {

// Places sprite buttons on the z = 0 plane in front of a GUI camera and drives them with touches
// at the pixels of chosen world positions. The buttons react through their colliders, so positions
// in the tests have to respect the 2 x 1 size.
class SpriteButtonEffects : public testsupport::ScreensFixture {
protected:
    SpriteButtonEffects() {
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        input->SetScreen(1280, 720);
        camera = GuiCameraAt({0.0f, 0.0f, -10.0f});
        // A sound manager built by hand, with only the interface source set, is enough for the
        // click sounds and avoids loading a scene.
        engine::GameObject* sounds = engine::GameObject::Create("SoundManager");
        auto* source = sounds->AddComponent<engine::AudioSource>();
        sounds->AddComponent<SoundManager>()->_interfaceAS = source;
        Step();
    }
    // The time scale is global, so it is restored here even when a test stops early.
    ~SpriteButtonEffects() override { engine::Time::SetTimeScale(1.0f); }

    /// A 2 x 1 sprite button with a box collider at (x, 0), inactive until the test activates it.
    engine::GameObject* SpriteButton(const char* name, float x) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition({x, 0.0f, 0.0f});
        go->AddComponent<engine::SpriteRenderer>();
        go->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 1.0f, 0.2f});
        return go;
    }
    ButtonEffect* Effect(engine::GameObject* go, const std::string& cameraName) {
        auto* effect = go->AddComponent<ButtonEffect>();
        effect->_cameraName = cameraName;
        effect->_ActivarEfectoColor = true;
        effect->_Cambio_Color = engine::Color::Red();
        effect->_EscalarX = effect->_EscalarY = true;
        // Both curves last 0.5 seconds and multiply the rest scale: the first grows the button
        // from 1 to 1.2, the second brings it back to 1.
        effect->ACInicio = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 1.2f);
        effect->ACFin = engine::AnimationCurve::Linear(0.0f, 1.2f, 0.5f, 1.0f);
        effect->_audioClick.path = "sounds/ui_click.wav";
        // Activated last, so the component wakes with its camera name, colours and curves already
        // set.
        go->SetActive(true);
        return effect;
    }
    // Projects a point on the buttons' plane to screen pixels, so the tests can speak in world
    // units whatever the camera position.
    glm::vec2 Pixel(float x, float y) const {
        const engine::Vector3 p = camera->WorldToScreenPoint({x, y, 0.0f});
        return {p.x, p.y};
    }

    engine::Camera* camera = nullptr;
};

TEST_F(SpriteButtonEffects, OneClickPerTouchAndOnlyForItsNamedCamera) {
    struct Case {
        const char* what;
        const char* cameraName;
        int clicks;
        bool tinted;
    };
    const Case cases[] = {{"its camera's rays", "GUICamera", 1, true},
                          {"no camera name: nothing matches, nothing reacts", "", 0, false},
                          {"another camera's name", "MainCamera", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* go = SpriteButton("Btn", 0.0f);
        ButtonEffect* effect = Effect(go, c.cameraName);
        Step();
        const int before = Clicks();
        Down(Pixel(0.0f, 0.0f));
        // All these points lie within the collider, which reaches 1 to each side and 0.5 up and
        // down, so the touch never leaves the button and may click only once.
        for (float x : {0.2f, 0.4f, -0.3f, 0.1f}) Move(Pixel(x, 0.1f));
        EXPECT_EQ(Clicks() - before, c.clicks) << "however often the touch moves over it";
        EXPECT_EQ(go->GetComponent<engine::SpriteRenderer>()->color() == engine::Color::Red(), c.tinted);
        EXPECT_EQ(effect->Pressed(), c.tinted);
        Up(Pixel(0.1f, 0.1f));
        EXPECT_EQ(go->GetComponent<engine::SpriteRenderer>()->color(), engine::Color::White()) << "rest colour";
        // The next touch clicks again.
        Down(Pixel(0.0f, 0.0f));
        Up(Pixel(0.0f, 0.0f));
        // Counted from the start of the case: two touches make two clicks on the matching camera
        // and none otherwise.
        EXPECT_EQ(Clicks() - before, 2 * c.clicks);
        // Removed at once, because the next case puts its button in the same place and this one
        // would also lie under the touch.
        engine::Object::DestroyImmediate(go);
        Step();
    }
}

TEST_F(SpriteButtonEffects, AtTimeScaleZeroARunningAnimationEndsAtOnceAndTheReleaseRestoresTheRestScale) {
    engine::GameObject* go = SpriteButton("Btn", 0.0f);
    // A rest scale other than 1 shows that the curves multiply the button's own scale and that the
    // release returns to it.
    go->transform()->SetLocalScale(engine::Vector3(2.0f));
    ButtonEffect* effect = Effect(go, "GUICamera");
    Step();
    effect->Scale();
    // Ten frames are a third of the 0.5-second curve, so the factor is about 1.067 and the scale
    // about 2.13, between rest and the peak of 2.4.
    Step(10);
    const float running = go->transform()->localScale().x;
    EXPECT_GT(running, 2.0f);
    EXPECT_LT(running, 2.4f);
    engine::Time::SetTimeScale(0.0f);
    // The animation's length becomes 0.5 * 0 = 0, so progress cannot be found by dividing by it.
    // The checks below require finite scales and an end after a frame for each phase.
    EXPECT_EQ(effect->setAnimacionBotonEnd(true), 0.0f) << "its length times the time scale";
    Step();
    EXPECT_FALSE(effect->_ActivarScaleInicio) << "ended at once";
    EXPECT_TRUE(std::isfinite(go->transform()->localScale().x));
    Step();
    EXPECT_FALSE(effect->_ActivarScaleFin);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(2.0f)) << "the rest scale, no NaN";
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(effect->setAnimacionBoton(true), 0.5f);
}

TEST_F(SpriteButtonEffects, IdleSpritesFadeWhilePressedAndComeBackWhenTheFingerLeaves) {
    engine::GameObject* go = SpriteButton("Btn", 0.0f);
    engine::GameObject* idle = engine::GameObject::Create("Idle", go->transform());
    idle->AddComponent<engine::SpriteRenderer>();
    auto* press = go->AddComponent<ButtonOnPressSprites>();
    press->_idleSpriteObj = idle;
    press->_timeEffect = 0.2f;
    press->sound.path = "sounds/ui_click.wav";
    // A second button four units away gives the finger another target to move onto; its collider
    // spans 3 to 5 and does not touch the first one's.
    engine::GameObject* other = SpriteButton("Other", 4.0f);
    other->SetActive(true);
    go->SetActive(true);
    Step();
    auto alpha = [&] { return idle->GetComponent<engine::SpriteRenderer>()->color().a; };
    const int before = Clicks();
    Down(Pixel(0.0f, 0.0f));
    EXPECT_TRUE(press->Pressed());
    EXPECT_EQ(Clicks() - before, 1);
    // Twenty frames are a third of a second, longer than the 0.2-second effect, so the fade has
    // finished when the alpha is read.
    Step(20);
    EXPECT_NEAR(alpha(), 0.0f, 1e-3f) << "pressed look";
    Move(Pixel(4.0f, 0.0f));
    EXPECT_FALSE(press->InArea());
    Step(20);
    EXPECT_NEAR(alpha(), 1.0f, 1e-3f) << "the finger left: released look";
    // The same touch returns without lifting, so the pressed look has to come back without a new
    // press.
    Move(Pixel(0.2f, 0.0f));
    EXPECT_TRUE(press->InArea());
    Step(20);
    EXPECT_NEAR(alpha(), 0.0f, 1e-3f) << "back on it";
    Up(Pixel(0.2f, 0.0f));
    Step(20);
    EXPECT_NEAR(alpha(), 1.0f, 1e-3f);
    EXPECT_FALSE(press->Pressed());
}

TEST_F(SpriteButtonEffects, GuiButtonsRemembersTheButtonATouchBeganAndEndedOn) {
    engine::GameObject* a = SpriteButton("A", -3.0f);
    engine::GameObject* b = SpriteButton("B", 3.0f);
    a->SetActive(true);
    b->SetActive(true);
    auto* tracker = Make<GuiButtons>("GuiButtons");
    // The fixture's camera stands at z = -10, so the tracker has placed itself one unit ahead of
    // it, between the camera and the buttons at z = 0.
    EXPECT_EQ(tracker->transform()->position(), engine::Vector3(0.0f, 0.0f, -9.0f)) << "in front of the camera";
    Step();
    Down(Pixel(-3.0f, 0.0f));
    EXPECT_EQ(tracker->ButtonBeganPressed(), a);
    // The finger lifts over the other button, so beginning and ending differ and no button counts
    // as pressed.
    Up(Pixel(3.0f, 0.0f));
    EXPECT_EQ(tracker->ButtonPressed(), nullptr) << "ended on another button";
    Down(Pixel(3.0f, 0.0f));
    // Slightly off the starting point but still on B, which spans 2 to 4: only the button has to
    // match, not the position.
    Up(Pixel(3.2f, 0.0f));
    EXPECT_EQ(tracker->ButtonPressed(), b);
}

TEST_F(SpriteButtonEffects, FadeEffectBlinksOnRealTime) {
    engine::GameObject* go = SpriteButton("Blink", 0.0f);
    auto* blink = go->AddComponent<ButtonFadeEffect>();
    blink->_maxTime = 0.5f;
    go->SetActive(true);
    // With game time stopped, any change in alpha can come only from real time.
    engine::Time::SetTimeScale(0.0f);
    auto alpha = [&] { return go->GetComponent<engine::SpriteRenderer>()->color().a; };
    Step(1);  // starts a hiding half: alpha = remaining time
    // A quarter of a second into the hiding half, 0.5 - 0.25 = 0.25 remains, and that is the
    // alpha.
    Step(15);
    EXPECT_NEAR(alpha(), 0.25f, 0.02f);
    Step(15);
    // The first 30 frames use up the hiding half; these 15 lead a quarter of a second into the
    // showing half. With 0.25 seconds left there, the alpha of 0.75 is one minus the remaining
    // time.
    Step(15);
    EXPECT_NEAR(alpha(), 0.75f, 0.02f) << "the showing half";
}

}  // namespace
