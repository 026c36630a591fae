#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

// A vertical list 1000 units tall in a 300-unit viewport, its top at the viewport's top.
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        UiImage* view = Box("Scroll View", {100, 100}, {300, 300});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Element("Content", view->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
        scroll->content = content;
        scroll->horizontal = false;
        ui.LayoutAll();
    }
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        FrameWith([&] { input.InjectTouchUp(1, to); });
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

// The content follows the finger, keeps going after release and slows to a stop.
TEST_F(ScrollRectTest, InertiaCarriesOnAndDecays) {
    Drag({250, 150}, {250, 350}, 10);  // 20 units a frame upwards
    const float released = content->anchoredPosition.y;
    EXPECT_NEAR(released, 200.0f, 25.0f);  // the threshold eats the first few units
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 600.0f);  // about 20 units per 1/60 s
    Step(30);
    const float later = content->anchoredPosition.y;
    EXPECT_GT(later, released + 100.0f);
    EXPECT_LT(scroll->velocity().y, speed);
    Step(600);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_LE(content->anchoredPosition.y, 700.0f + 0.01f);  // never left past the end for good
    EXPECT_NEAR(scroll->normalizedPosition().y, (700.0f - content->anchoredPosition.y) / 700.0f, 1e-3f);

    // Without inertia it stops where the finger let go.
    scroll->inertia = false;
    content->anchoredPosition.y = 0;
    ui.LayoutAll();
    Drag({250, 150}, {250, 350}, 10);
    const float stopped = content->anchoredPosition.y;
    Step(30);
    EXPECT_EQ(content->anchoredPosition.y, stopped);
}

// Pulled past its top, elastic content stretches less than the finger moved and springs back;
// clamped content never goes past.
TEST_F(ScrollRectTest, ElasticSpringsBackAndClampedHolds) {
    struct Case {
        ScrollRect::MovementType type;
        float maxPastEnd;  // furthest past the top while held
        float settled;
    } cases[] = {{ScrollRect::MovementType::Elastic, 200.0f, 0.0f}, {ScrollRect::MovementType::Clamped, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        scroll->movementType = c.type;
        content->anchoredPosition.y = 0;
        scroll->StopMovement();
        ui.LayoutAll();
        Down({250, 350});
        for (int i = 1; i <= 10; ++i) Move({250, 350 - 20.0f * static_cast<float>(i)});
        const float held = content->anchoredPosition.y;  // below 0 means pulled down past the top
        EXPECT_LE(-held, c.maxPastEnd);
        if (c.type == ScrollRect::MovementType::Elastic) {
            EXPECT_LT(held, -20.0f);
            EXPECT_GT(held, -180.0f);  // less than the finger's 200 minus the threshold
        } else {
            EXPECT_EQ(held, 0.0f);
        }
        FrameWith([&] { input.InjectTouchUp(1, {250, 150}); });
        Step(120);  // two seconds: the spring has long settled
        EXPECT_NEAR(content->anchoredPosition.y, c.settled, 0.5f);
    }
}

// The mouse wheel scrolls by the sensitivity; the normalized position moves the content.
TEST_F(ScrollRectTest, WheelAndNormalizedPosition) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 30.0f;
    FrameWith([&] { input.InjectMouseMove({250, 250}); });
    FrameWith([&] { input.InjectMouseScroll({0, -2}); });  // towards the player: further down the list
    EXPECT_NEAR(content->anchoredPosition.y, 60.0f, 0.01f);
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content->anchoredPosition.y, 700.0f, 0.01f);
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.01f);
}

}  // namespace
}  // namespace uitest
