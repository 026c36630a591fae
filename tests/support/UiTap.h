#pragma once
#include <functional>
#include <optional>
#include <set>

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class GameObject;
class InputModule;
class World;
}  // namespace engine

namespace testsupport {

/// Where `object` is on the screen: its rectangle in pixels from the bottom-left corner as the last
/// layout placed it, cut to the masks above it. Empty without a rectangle, outside an enabled
/// screen-space root canvas, or when the masks hide all of it.
std::optional<engine::UiRect> ScreenRect(const engine::GameObject& object);
/// The centre of ScreenRect.
std::optional<glm::vec2> ScreenCentre(const engine::GameObject& object);
/// The object a touch at `point` lands on first (the front-most raycast target), or null.
engine::GameObject* FrontMostAt(glm::vec2 point);
/// Where a player's tap on `object` lands: its screen centre, when the object is shown, takes taps
/// (an interactable button, or any other touch target) and is the front-most target there or holds
/// it. Empty otherwise: a covered, hidden or disabled widget cannot be tapped.
std::optional<glm::vec2> TapPoint(const engine::GameObject* object);

/// Plays a player's touches and keys into a world's input as the device would: every event of a
/// frame is injected right after the input's frame has begun (through the input module's event
/// pump, after the window's own pump when there is one), so the game reads it exactly as it reads
/// the window's events. Nothing is called on a widget.
class InputDriver {
public:
    /// `world` must carry an InputModule; the driver must not outlive it.
    explicit InputDriver(engine::World& world);
    ~InputDriver();
    InputDriver(const InputDriver&) = delete;
    InputDriver& operator=(const InputDriver&) = delete;

    engine::Input& input();

    /// Runs one frame of the world with `inject` applied to its input at the start.
    void Frame(const std::function<void(engine::Input&)>& inject = {});
    void Frames(int count);
    /// Runs frames until `done` holds (checked before each frame), at most `maxFrames`; true when it held.
    bool Until(const std::function<bool()>& done, int maxFrames);

    /// A finger down at `point` in one frame, lifted at the same point in the next.
    void Tap(glm::vec2 point, int finger = engine::Input::kMouseFingerId);
    /// Taps the centre of `object`'s screen rectangle; false (and no tap) when it has none.
    bool TapCentre(const engine::GameObject& object, int finger = engine::Input::kMouseFingerId);
    /// Puts a finger down and keeps it there (until TouchUp).
    void TouchDown(glm::vec2 point, int finger = engine::Input::kMouseFingerId);
    /// Lifts a finger that TouchDown put down.
    void TouchUp(glm::vec2 point, int finger = engine::Input::kMouseFingerId);
    /// Moves a held finger to `point` in one frame.
    void Move(glm::vec2 point, int finger = engine::Input::kMouseFingerId);
    /// Moves a held finger from `from` to `to` over `frames` frames (at least one).
    void Drag(glm::vec2 from, glm::vec2 to, int frames, int finger = engine::Input::kMouseFingerId);
    /// A key down in one frame and up in the next.
    void PressKey(engine::Key key);
    /// One frame with the arrow keys held as `keys` says: those newly named go down, those no
    /// longer named come up, as a player's fingers on the arrow keys would.
    void HoldArrows(const std::set<engine::Key>& keys);

private:
    engine::World& _world;
    engine::InputModule* _module = nullptr;
    std::function<void()> _windowPump;
    std::function<void(engine::Input&)> _pending;
    std::set<engine::Key> _heldArrows;
};

}  // namespace testsupport
