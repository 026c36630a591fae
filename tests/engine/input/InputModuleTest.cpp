/*
 * Runs InputModule as a system of a world and checks what components get from it. In a frame the
 * event pump injects events into the module's Input, and components then see them through
 * InputModule::Active() in Update and through the pause and focus callbacks. The last test covers
 * Active() when no world has installed a module.
 */
#include "engine/input/InputModule.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/World.h"

namespace {

using engine::Input;
using engine::InputModule;
using engine::Key;

// Records what a component sees of input and of the application's life.
class Watcher : public engine::Component {
public:
    std::vector<bool> pauses;
    std::vector<bool> focuses;
    int backPresses = 0;

protected:
    void Update() override {
        // Counts the frames that see the press edge, not the frames in which the key is held.
        if (InputModule::Active().GetKeyDown(engine::kBackKey)) ++backPresses;
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationFocus(bool focused) override { focuses.push_back(focused); }
};

TEST(InputModule, FramesAdvancePhasesAndComponentsHearPauseAndFocus) {
    engine::World world(std::make_unique<engine::ManualClock>(1.0 / 60.0));
    auto& module = world.EmplaceSystem<InputModule>(InputModule::kOrder);
    Input& input = module.GetInput();
    auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<Watcher>();

    // The window's pump runs inside the frame, after the input frame has started.
    int pumped = 0;
    // The pump runs once per frame, so `pumped` is the number of the current frame, counted from
    // 1, and picks what happens in it.
    module.SetEventPump([&] {
        if (++pumped == 2) {
            input.InjectKey(Key::Escape, true);
            input.InjectPause(true);
        }
        if (pumped == 3) {
            input.InjectKey(Key::Escape, false);
            input.InjectPause(false);
            input.InjectFocus(false);
        }
    });
    world.Frame();
    EXPECT_EQ(watcher->backPresses, 0);
    world.Frame();
    // Key press and pause came from the same pump call: Update still ran in the frame that
    // reported the pause.
    EXPECT_EQ(watcher->backPresses, 1);
    EXPECT_EQ(watcher->pauses, std::vector<bool>{true});
    world.Frame();
    EXPECT_EQ(watcher->backPresses, 1) << "a held key is pressed once";
    // The key-up edge stays readable after the frame has run; it lasts until the next input frame
    // begins.
    EXPECT_TRUE(input.GetKeyUp(Key::Escape));
    EXPECT_EQ(watcher->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(watcher->focuses, std::vector<bool>{false});

    // Injected during a frame (a script, a test), a pause still reaches components that frame.
    input.InjectPause(true);
    world.Frame();
    EXPECT_EQ(watcher->pauses.back(), true);
}

TEST(InputModule, TheSimulatedAccelerometerRunsOnlyWhenAsked) {
    engine::World world(std::make_unique<engine::ManualClock>(1.0 / 60.0));
    auto& module = world.EmplaceSystem<InputModule>(InputModule::kOrder);
    module.GetInput().InjectKey(Key::Keypad5, true);
    world.Frame();
    // The shake key is held, yet the reading is the resting one, because simulation is off unless
    // switched on.
    EXPECT_EQ(module.GetInput().Acceleration(), glm::vec3(0.0f, 0.0f, -1.0f));
    module.SetSimulateAccelerometer(true);
    world.Frame();
    EXPECT_GT(std::abs(module.GetInput().Acceleration().x), 1.0f) << "the shake key shakes";
}

TEST(InputModule, WithoutAModuleGameCodeReadsAnEmptyInput) {
    // Needs a moment when no module is active; the other tests keep their world in a local
    // variable that ends with them. Active() still returns a usable Input, so game code needs no
    // null check.
    EXPECT_EQ(InputModule::Active().TouchCount(), 0);
    InputModule::Active().InjectKey(Key::A, true);
    EXPECT_FALSE(InputModule::Active().GetKey(Key::A)) << "nothing sticks in the stand-in";
}

}  // namespace
