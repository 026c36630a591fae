// The marquee of a canvas text too wide for its box, on real time.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/RectMask2D.h"
#include "tests/ui/ScreenKitFixture.h"
#include "ui/UITextCarrousel.h"

namespace {

constexpr const char* kShort = "Ana";
constexpr const char* kWide = "Maximiliana Wolfeschlegelstein of the North";

class TextCarrousel : public testsupport::ScreenKitFixture {
protected:
    /// A 200-unit box under a mask with the text and its copy, the marquee on the text.
    UITextCarrousel* Marquee(const std::string& value, bool updateSizeCheck = false, bool centerOnFit = false) {
        engine::RectTransform* box = Element("Box", {640.0f, 360.0f}, {200.0f, 40.0f});
        box->gameObject()->AddComponent<engine::RectMask2D>();
        auto make = [&](const char* name) {
            engine::RectTransform* rt = Element(name, {0.0f, 0.0f}, {200.0f, 40.0f}, box->transform());
            auto* t = rt->gameObject()->AddComponent<engine::Text>();
            t->fontSize = 24;
            t->alignment = engine::TextAnchor::MiddleRight;
            return t;
        };
        text = make("Text");
        text->text = value;
        copy = make("Copy");
        text->gameObject()->SetActive(false);
        auto* marquee = text->gameObject()->AddComponent<UITextCarrousel>();
        marquee->_auxRect = copy;
        marquee->_speed = 0.5f;
        marquee->_offset = 20.0f;
        marquee->_timeIdle = 1.0f;
        marquee->_updateSizeCheck = updateSizeCheck;
        marquee->_centerOnFit = centerOnFit;
        text->gameObject()->SetActive(true);
        return marquee;
    }
    static float X(const engine::Text* t) { return t->rectTransform()->anchoredPosition.x; }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

    engine::Text* text = nullptr;
    engine::Text* copy = nullptr;
};

TEST_F(TextCarrousel, ATextThatFitsNeverMovesAndIsCentredWhenAsked) {
    UITextCarrousel* marquee = Marquee(kShort, false, true);
    Seconds(6.0f);
    EXPECT_FALSE(marquee->scrolling());
    EXPECT_EQ(X(text), 0.0f);
    EXPECT_FALSE(copy->gameObject()->activeSelf()) << "the copy stays hidden";
    EXPECT_EQ(text->alignment, engine::TextAnchor::MiddleCenter);
    // Measured every frame: once the text grows too wide it starts scrolling after the first wait.
    text->text = kWide;
    Step();
    EXPECT_TRUE(marquee->scrolling());
    EXPECT_EQ(text->horizontalOverflow, engine::Text::HorizontalWrapMode::Overflow) << "one line";
    EXPECT_EQ(text->alignment, engine::TextAnchor::MiddleLeft);
}

TEST_F(TextCarrousel, AWideTextScrollsAfterTwoSecondsAndIdlesBetweenPasses) {
    UITextCarrousel* marquee = Marquee(kWide);
    EXPECT_TRUE(marquee->scrolling());
    Seconds(1.9f);
    EXPECT_EQ(X(text), 0.0f) << "the first wait";
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    Seconds(0.3f);
    EXPECT_LT(X(text), 0.0f) << "sliding out to the left";
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_EQ(copy->text, kWide);
    EXPECT_GT(X(copy), X(text)) << "the copy follows from the right";
    // The pass ends with the copy where the text began: the roles swap and the loop idles.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 60 * 20; ++i) {
            if (marquee->shownText() == copy) return true;
            Step();
        }
        return false;
    }());
    EXPECT_EQ(X(copy), 0.0f);
    const float parked = X(text);
    EXPECT_GT(parked, 200.0f) << "the old text waits beyond the right edge";
    Seconds(0.9f);
    EXPECT_EQ(X(copy), 0.0f) << "idling";
    EXPECT_EQ(X(text), parked);
    Seconds(0.3f);
    EXPECT_LT(X(copy), 0.0f) << "the next pass";
    // Paused game: real time goes on.
    engine::Time::SetTimeScale(0.0f);
    const float before = X(copy);
    Seconds(0.5f);
    EXPECT_LT(X(copy), before);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TextCarrousel, AChangedTextRestartsAtOnce) {
    UITextCarrousel* marquee = Marquee(kWide, true);
    Seconds(2.3f);
    ASSERT_LT(X(marquee->shownText()), 0.0f);
    const std::string other = std::string(kWide) + " and the South";
    engine::Text* shown = marquee->shownText();
    engine::Text* other_copy = shown == text ? copy : text;
    shown->text = other;
    Step();
    // Both copies carry the new text and the pass starts over from home, with no wait.
    EXPECT_EQ(other_copy->text, other);
    EXPECT_LT(X(shown), 0.0f);
    EXPECT_GT(X(shown), -20.0f) << "one frame from home";
    EXPECT_GT(X(other_copy), 200.0f) << "the copy starts again beyond the right edge";
}

}  // namespace
