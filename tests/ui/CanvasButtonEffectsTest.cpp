// Feedback and state components of canvas buttons, pressed through the input layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/ui/ScreenKitFixture.h"
#include "ui/ButtonClickSetting.h"
#include "ui/ButtonMissionHandler.h"
#include "ui/ButtonStateHandler.h"
#include "ui/TopBarButtonEffect.h"

namespace {

using testsupport::ScreenKitFixture;

class CanvasButtonEffects : public ScreenKitFixture {
protected:
    // Puts press feedback on `button` with red as the pressed colour, tinting the button's own
    // image. The frame at the end lets the component run with these settings before a test touches
    // the button.
    ButtonClickSetting* Feedback(engine::Button* button) {
        auto* click = button->gameObject()->AddComponent<ButtonClickSetting>();
        click->sound.path = "sounds/ui_click.wav";
        click->changeColor = true;
        click->_color = engine::Color::Red();
        click->_changeColorImage = button->GetComponent<engine::UiImage>();
        Step();
        return click;
    }
};

TEST_F(CanvasButtonEffects, OneClickForATapNoneAfterADragOrOnAButtonThatCannotBePressed) {
    struct Case {
        const char* what;
        std::vector<glm::vec2> path;  // down at the first point, moves, up at the last
        bool interactable;
        int clicks;
    };
    const glm::vec2 c{640.0f, 360.0f};
    const Case cases[] = {
        {"a tap", {c, c}, true, 1},
        {"a small wobble that stays a tap", {c, c + glm::vec2(3, 0), c + glm::vec2(3, 0)}, true, 1},
        {"a drag that comes back onto the button", {c, c + glm::vec2(60, 0), c}, true, 0},
        {"a slide off the button", {c, c + glm::vec2(400, 0), c + glm::vec2(400, 0)}, true, 0},
        {"a button that cannot be pressed", {c, c}, false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        engine::Button* button = ButtonAt("Button", c);
        button->interactable = test.interactable;
        Feedback(button);
        // Compared as a difference, so the clicks of earlier cases do not count in this one.
        const int before = Clicks();
        Down(test.path.front());
        // Sends only the points between the first and the last. A two-point path sends no move;
        // {c, c + 60, c} goes down at x 640, moves to 700 and lifts at 640 again.
        for (std::size_t i = 1; i + 1 < test.path.size(); ++i) Move(test.path[i]);
        Up(test.path.back());
        // Leaves time for the tween back to rest, so the scale and colour checks below see its end
        // and not a value on the way.
        Step(10);
        EXPECT_EQ(Clicks() - before, test.clicks);
        EXPECT_EQ(button->transform()->localScale(), engine::Vector3(1.0f)) << "back at rest";
        EXPECT_EQ(button->GetComponent<engine::UiImage>()->color, engine::Color::White()) << "rest colour";
        // Removed at once, because the next case puts its button on the same spot and would
        // otherwise share it with this one.
        engine::Object::DestroyImmediate(button->gameObject());
    }
}

// Follows one press through its tween: partway after two frames, complete after three more, then
// held still by a stopped clock and released once the clock runs. No exact value is checked on the
// way, only that the scale lies between 1 and 1.1.
TEST_F(CanvasButtonEffects, PressTweensScaleAndColourOverATenthOfASecondOfGameTime) {
    engine::Button* button = ButtonAt("Button", {640.0f, 360.0f});
    ButtonClickSetting* click = Feedback(button);
    Down({640.0f, 360.0f});
    EXPECT_TRUE(click->pressed());
    Step(2);
    const float mid = button->transform()->localScale().x;
    EXPECT_GT(mid, 1.0f);
    EXPECT_LT(mid, 1.1f);
    Step(3);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.1f);
    EXPECT_EQ(button->GetComponent<engine::UiImage>()->color, engine::Color::Red());
    // Game time: paused, the tween back does not move.
    engine::Time::SetTimeScale(0.0f);
    // The finger lifts while the clock stands still, so the scale must stay at 1.1 for these ten
    // frames although the press is over.
    Up({640.0f, 360.0f});
    Step(10);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.1f);
    // The time scale is shared by the whole engine, so it has to be back at 1 before the return
    // tween can be watched.
    engine::Time::SetTimeScale(1.0f);
    Step(6);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(click->pressed());
}

TEST_F(CanvasButtonEffects, TopBarIconGrowsOnEveryDownAndOnlyUpRestoresIt) {
    engine::Button* button = ButtonAt("Pause", {640.0f, 360.0f}, {56.0f, 56.0f});
    engine::RectTransform* icon = Element("Icon", {0.0f, 0.0f}, {30.0f, 30.0f}, button->transform());
    // A rest scale of 2 tells multiplying from setting: each down takes the current scale times
    // 1.5, so 2 becomes 3 and then 4.5, and the release must bring back 2 and not 1.
    icon->transform()->SetLocalScale(engine::Vector3(2.0f));
    button->gameObject()->AddComponent<TopBarButtonEffect>();
    auto* image = button->GetComponent<engine::UiImage>();
    Step();
    Down({640.0f, 360.0f});
    EXPECT_EQ(image->color, (engine::Color{0.0f, 0.0f, 0.0f, 0.85f}));
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 3.0f);
    // A second finger's down multiplies again.
    Inject([this] { input->InjectTouchDown(2, {650.0f, 360.0f}); });
    Step();
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 4.5f);
    Inject([this] { input->InjectTouchUp(2, {650.0f, 360.0f}); });
    // The checks follow after both fingers are up, so they do not tell which of the two lifts
    // restored the icon.
    Up({640.0f, 360.0f});
    EXPECT_EQ(image->color, (engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 2.0f);
}

TEST_F(CanvasButtonEffects, MissionButtonAppliesOnlyChangesAndNeedsBothLooks) {
    auto* handler = Make<ButtonMissionHandler>("Play");
    engine::GameObject* on = engine::GameObject::Create("On");
    engine::GameObject* off = engine::GameObject::Create("Off");
    handler->enable = on;
    EXPECT_EQ(handler->state, ButtonMissionState::Undefined);
    // Only `enable` is set at this point. The request is dropped whole, and the state stays
    // Undefined instead of turning disabled with half the looks switched.
    handler->SetButtonDisable();
    EXPECT_EQ(handler->state, ButtonMissionState::Undefined) << "one look missing: nothing happens";
    handler->disable = off;
    // From here to the end of the test, Step names this row type and hides the fixture's function
    // that runs frames.
    struct Step {
        bool enable;
        bool onShown, offShown;
    };
    // A repeated request is ignored: the looks someone changed by hand stay as they are.
    const Step steps[] = {{false, false, true}, {true, true, false}, {true, true, false}, {false, false, true}};
    for (const Step& s : steps) {
        if (s.enable) handler->SetButtonEnable();
        else handler->SetButtonDisable();
        EXPECT_EQ(on->activeSelf(), s.onShown);
        EXPECT_EQ(off->activeSelf(), s.offShown);
        EXPECT_EQ(handler->GetEnabled(), s.enable);
        EXPECT_EQ(handler->GetDisabled(), !s.enable);
    }
    off->SetActive(true);
    handler->SetButtonDisable();
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FALSE(on->activeSelf());
    // This is the telling check: `off` was already shown above, whereas a disable request that was
    // carried out here would hide `on` again.
    on->SetActive(true);
    handler->SetButtonDisable();
    EXPECT_TRUE(on->activeSelf()) << "already disabled: ignored";
}

// Switches one button between its two looks and compares each part with a table of colours. No
// frame runs between the call and the checks, so the handler has to paint at once.
TEST_F(CanvasButtonEffects, StateHandlerPaintsItsColourTable) {
    engine::Button* button = ButtonAt("Cloud", {640.0f, 360.0f});
    auto* click = Feedback(button);
    auto* handler = button->gameObject()->AddComponent<ButtonStateHandler>();
    auto part = [&](const char* name) {
        return Element(name, {0.0f, 0.0f}, {10.0f, 10.0f}, button->transform())->gameObject()->AddComponent<engine::UiImage>();
    };
    handler->button = button;
    handler->clickSettings = click;
    handler->icon = part("Icon");
    handler->stroke = part("Stroke");
    handler->upStroke = part("UpStroke");
    handler->gradient = part("Gradient");
    handler->title = part("Title");
    handler->state = part("State");
    struct Row {
        const char* element;
        engine::Graphic* graphic;
        engine::Color enabled, disabled;
    };
    const engine::Color grey{0.28f, 0.28f, 0.28f, 1.0f};
    // Built after the parts are assigned, because each row takes the plain pointer out of the
    // handler at this moment.
    const Row rows[] = {
        {"icon", handler->icon.Get(), {1, 1, 1, 1}, {0.2f, 0.2f, 0.2f, 1}},
        {"stroke", handler->stroke.Get(), {0.25f, 0.37f, 0.42f, 1}, grey},
        {"upStroke", handler->upStroke.Get(), {0.63f, 0.73f, 0.75f, 1}, grey},
        {"gradient", handler->gradient.Get(), {0, 0, 0, 0.2f}, {0, 0, 0, 0.4f}},
        {"title", handler->title.Get(), {1, 1, 1, 1}, grey},
        {"state", handler->state.Get(), {1, 1, 1, 1}, grey},
    };
    // Disabled comes first and last, so both changes of state are covered and no colour can pass
    // just because it was there from the start.
    for (bool on : {false, true, false}) {
        if (on) handler->Enabled();
        else handler->Disabled();
        EXPECT_EQ(button->interactable, on);
        EXPECT_EQ(click->enabled(), on);
        for (const Row& row : rows) EXPECT_EQ(row.graphic->color, on ? row.enabled : row.disabled) << row.element;
    }
    // Elements left out are simply not painted.
    auto* bare = Make<ButtonStateHandler>("Bare");
    // Nothing is expected of the values here: the two calls just have to get through with all
    // references empty.
    bare->Disabled();
    bare->Enabled();
}

}  // namespace
