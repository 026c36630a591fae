/*
 * Drives a GuiManager with injected touches and a back key, then checks which presses a screen
 * received and which screens remain. The fixture registers the recording screen type, sets up the
 * registry, camera and manager, and steps once before a test body runs. Tests queue an input event
 * and then step, so a result is read after the frames that handle it. Touch results come from the
 * screen's own list of presses, while open screens are read through Stack().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/Gui.h"
#include "ui/GuiManager.h"

namespace {

/// A touch screen that writes down every press it hears.
class RecordingScreen : public Gui {
public:
    static void Reflect(engine::TypeBuilder<RecordingScreen>& type) { type.Inherit<Gui>(); }
    void pressButton(engine::GameObject* button) override { presses.push_back(button->name()); }
    // The finger id goes into the entry, so one tap with finger 3 leaves "Left" and then "Left/3".
    // An expected list thus proves that both overloads ran, and in that order.
    void pressButton(engine::GameObject* button, int fingerId) override {
        presses.push_back(button->name() + "/" + std::to_string(fingerId));
    }
    std::vector<std::string> presses;
};

class GuiTest : public testsupport::ScreensFixture {
protected:
    GuiTest() {
        // The name given here has to match the "type" string in the JSON below, which refers to
        // the screen type by name.
        engine::TypeRegistry::Register<RecordingScreen>("RecordingScreen");
        Registry({"Back", "Front"}, R"([{"type": "RecordingScreen"}])");
        camera = GuiCameraAt({0.0f, 0.0f, -5.0f});
        manager = Make<GuiManager>("GuiManager");
        Step();
    }

    /// A screen with two unit buttons, "Left" at x -1 and "Right" at x +1 (the right one scaled 3x).
    RecordingScreen* ScreenWithButtons() {
        engine::GameObject* screen = manager->AddGui("Front");
        // Left covers world x -1.5 to -0.5. Right is centred on x 2 with scale 3 and covers 0.5 to
        // 3.5, so x -3 hits neither.
        for (const auto& [name, x, scale] : {std::tuple{"Left", -1.0f, 1.0f}, std::tuple{"Right", 2.0f, 3.0f}}) {
            engine::GameObject* button = engine::GameObject::Create(name, screen->transform());
            button->transform()->SetLocalPosition({x, 0.0f, 0.0f});
            button->transform()->SetLocalScale(engine::Vector3(scale));
            button->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 0.1f});
        }
        Step();
        return screen->GetComponent<RecordingScreen>();
    }

    // Takes a world point on the z 0 plane, where the buttons lie, so the cases can be written in
    // world units whatever the screen resolution.
    glm::vec2 ScreenPoint(float x, float y) const {
        const engine::Vector3 p = camera->WorldToScreenPoint({x, y, 0.0f});
        return {p.x, p.y};
    }

    engine::Camera* camera = nullptr;
    GuiManager* manager = nullptr;
};

TEST_F(GuiTest, TapPressesOnlyWhenItStartsAndEndsOnTheSameColliderWithinItsSize) {
    RecordingScreen* screen = ScreenWithButtons();
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* what;
        glm::vec2 down, up;  // world x, y on the screen plane
        std::vector<std::string> expected;
    };
    // In the last two cases both ends lie on Right. A slide of 0.6 world units is below the
    // collider size of 1 and counts; 2.2 is above it and does not. Divided by the scale, 2.2 would
    // be about 0.73 and pass, so the limit is the unscaled size.
    const Case cases[] = {
        {"down and up on the same button", {-1.0f, 0.0f}, {-0.8f, 0.1f}, {"Left", "Left/3"}},
        {"slides onto the other button", {-1.0f, 0.0f}, {2.0f, 0.0f}, {}},
        {"slides off into nothing", {-1.0f, 0.0f}, {-3.0f, 0.0f}, {}},
        {"down on nothing, up on a button", {-3.0f, 0.0f}, {-1.0f, 0.0f}, {}},
        // The right button spans three world units but its collider is one unit in its own units.
        {"small slide on a scaled button", {1.7f, 0.0f}, {2.3f, 0.0f}, {"Right", "Right/3"}},
        {"slide further than the collider size on the same button", {1.0f, 0.0f}, {3.2f, 0.0f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One screen serves the whole table, so presses left from the case before would spoil the
        // comparison.
        screen->presses.clear();
        Inject([this, c] { input->InjectTouchDown(3, ScreenPoint(c.down.x, c.down.y)); });
        Step();
        Inject([this, c] { input->InjectTouchMove(3, ScreenPoint(c.up.x, c.up.y)); });
        Step();
        Inject([this, c] { input->InjectTouchUp(3, ScreenPoint(c.up.x, c.up.y)); });
        Step();
        EXPECT_EQ(screen->presses, c.expected);
    }
}

TEST_F(GuiTest, BackKeyClosesOnlyTheFrontScreen) {
    manager->AddGui("Back");
    manager->AddGui("Front");
    Step();
    Inject([this] { input->InjectKey(engine::kBackKey, true); });
    Step();
    // Pressing the key changes nothing yet: both screens are still there, the front one at 0 and
    // the one behind at 5. The close follows the release.
    EXPECT_EQ(Stack(), (std::multimap<std::string, float>{{"Back", 5.0f}, {"Front", 0.0f}}));
    Inject([this] { input->InjectKey(engine::kBackKey, false); });
    Step();
    Step();
    // The screen behind was pulled forward and is the front one now.
    EXPECT_EQ(Stack(), (std::multimap<std::string, float>{{"Back", 0.0f}}));

    // A screen behind ignores Close.
    engine::GameObject* front = manager->AddGui("Front");
    engine::GameObject* back = engine::GameObject::Find("Back");
    back->GetComponent<RecordingScreen>()->Close();
    Step();
    EXPECT_EQ(Stack(), (std::multimap<std::string, float>{{"Back", 5.0f}, {"Front", 0.0f}}));
    front->GetComponent<RecordingScreen>()->Close();
    Step();
    EXPECT_EQ(Stack(), (std::multimap<std::string, float>{{"Back", 0.0f}}));
}

}  // namespace
