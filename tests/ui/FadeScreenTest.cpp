/*
 * Runs fades for a set number of frames and compares the sprite's colour with the expected alpha
 * and shade. A fade out shows the seconds left as its alpha, limited to 1, while a fade in shows
 * one minus them, so just the last second of a long fade is visible. The time scale is shared
 * engine state, so it is reset after a case and again when the fixture ends.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/GameWorldFixture.h"
#include "ui/FadeScreen.h"

namespace {

class FadeScreenTest : public testsupport::GameWorldFixture {
protected:
    FadeScreen* MakeFade(bool flash = false) {
        engine::GameObject* go = engine::GameObject::Create("FadeScreen");
        go->AddComponent<engine::SpriteRenderer>();
        auto* fade = go->AddComponent<FadeScreen>();
        fade->_flash = flash;
        return fade;
    }
    ~FadeScreenTest() override { engine::Time::SetTimeScale(1.0f); }
};

TEST_F(FadeScreenTest, AlphaIsTheRemainingSecondsOnGameTime) {
    struct Case {
        const char* what;
        std::function<void(FadeScreen&)> start;
        float timeScale;
        float realSeconds;
        float alpha;
        float rgb;
    };
    // A 0.4-second fade in starts at 1 - 0.4 = 0.6, and a flash starts from 0.65, so 0.3 seconds
    // later it is at 0.35.
    const Case cases[] = {
        {"fade out black, half way", [](FadeScreen& f) { f.FadeOutBlack(1.0f); }, 1.0f, 0.5f, 0.5f, 0.0f},
        {"fade out black, done", [](FadeScreen& f) { f.FadeOutBlack(1.0f); }, 1.0f, 1.0f, 0.0f, 0.0f},
        {"two-second fade in stays clear for a second", [](FadeScreen& f) { f.FadeInBlack(2.0f); }, 1.0f, 0.9f, 0.0f, 0.0f},
        {"two-second fade in darkens in its last second", [](FadeScreen& f) { f.FadeInBlack(2.0f); }, 1.0f, 1.5f, 0.5f, 0.0f},
        {"two-second fade in ends black", [](FadeScreen& f) { f.FadeInBlack(2.0f); }, 1.0f, 2.1f, 1.0f, 0.0f},
        {"short fade in starts part way", [](FadeScreen& f) { f.FadeInBlack(0.4f); }, 1.0f, 0.04f, 0.62f, 0.0f},
        {"white fade in", [](FadeScreen& f) { f.FadeInWhite(); }, 1.0f, 0.25f, 0.25f, 1.0f},
        {"white fade out", [](FadeScreen& f) { f.FadeOutWhite(); }, 1.0f, 0.25f, 0.75f, 1.0f},
        {"flash, part way", [](FadeScreen& f) { f.Flash(); }, 1.0f, 0.3f, 0.35f, 1.0f},
        {"flash clears within 0.65 s", [](FadeScreen& f) { f.Flash(); }, 1.0f, 0.66f, 0.0f, 1.0f},
        {"half time scale, half the progress", [](FadeScreen& f) { f.FadeOutBlack(1.0f); }, 0.5f, 1.0f, 0.5f, 0.0f},
        {"stopped game holds the fade", [](FadeScreen& f) { f.FadeOutBlack(1.0f); }, 0.0f, 1.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FadeScreen* fade = MakeFade();
        engine::Time::SetTimeScale(c.timeScale);
        c.start(*fade);
        // Seconds are rounded to whole frames: 0.04 gives 2 frames, about 0.033 seconds, which
        // holds one physics step of 0.02 and brings 0.6 to 0.62.
        Step(static_cast<int>(c.realSeconds * 60.0f + 0.5f));
        engine::Time::SetTimeScale(1.0f);
        const engine::Color color = fade->Sprite()->color();
        // Physics steps are 0.02 s long: the fade moves in steps of that size.
        EXPECT_NEAR(color.a, c.alpha, 0.021f);
        EXPECT_EQ(color.r, c.rgb);
        EXPECT_EQ(color.b, c.rgb);
        engine::Object::DestroyImmediate(fade->gameObject());
    }
}

TEST_F(FadeScreenTest, FlashSwitchShortensTheFadeWithoutChangingAlpha) {
    FadeScreen* fade = MakeFade(true);
    fade->FadeOutBlack(1.0f);
    Step(30);
    EXPECT_EQ(fade->Sprite()->color().a, 1.0f);
    // After half a second a plain one-second fade would have 0.5 left. With the switch on, the
    // time is almost gone while alpha still stands at 1.
    EXPECT_LT(fade->RemainingTime(), 0.1f);
}

}  // namespace
