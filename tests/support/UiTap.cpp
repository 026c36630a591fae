/*
 * Works out where a UI object sits on the screen, and plays touches and keys into a world's input
 * frame by frame. ScreenRect is the base of the queries: ScreenCentre takes its middle, and
 * TapPoint adds the check that the front-most target there belongs to the object. On the input
 * side every gesture ends in InputDriver::Frame, which parks one injection in _pending; the pump
 * set by the constructor takes it out and runs it during the world's frame. The destructor hands
 * the earlier pump back to the module.
 */
#include "tests/support/UiTap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {
namespace {

// The root canvas `object` is drawn by, or null.
engine::Canvas* RootCanvasOf(const engine::GameObject& object) {
    for (engine::Canvas* canvas : engine::Canvas::RootCanvasesInDrawOrder()) {
        // The walk starts at the object itself, so the object that carries a root canvas finds its
        // own canvas.
        for (const engine::Transform* t = object.transform(); t; t = t->parent())
            if (t == canvas->transform()) return canvas;
    }
    return nullptr;
}

}  // namespace

std::optional<engine::UiRect> ScreenRect(const engine::GameObject& object) {
    auto* rt = object.GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = rt ? RootCanvasOf(object) : nullptr;
    if (!canvas || canvas->renderMode == engine::Canvas::RenderMode::WorldSpace) return std::nullopt;
    engine::UiRect rect = rt->canvasRect();
    // The visible part: a mask above the object cuts its rectangle (and the touches it takes).
    for (const engine::Canvas::Entry& e : canvas->Graphics()) {
        const engine::Graphic* g = e.graphic.Get();
        // Only graphics on this very object count, not those of its children. A rectangle from x 0
        // to 100 with a clip from x 60 to 200 keeps 60 to 100.
        if (g && g->gameObject() == &object && e.clipped) rect = rect.Intersect(e.clip);
    }
    if (rect.width <= 0.0f || rect.height <= 0.0f) return std::nullopt;
    // Canvas units become pixels here: at scale 2 a rectangle at (10, 20) of 100 x 40 becomes (20,
    // 40) of 200 x 80.
    const float scale = canvas->scaleFactor();
    return engine::UiRect{rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

std::optional<glm::vec2> ScreenCentre(const engine::GameObject& object) {
    std::optional<engine::UiRect> rect = ScreenRect(object);
    if (!rect) return std::nullopt;
    return rect->center();
}

engine::GameObject* FrontMostAt(glm::vec2 point) {
    const std::vector<engine::Graphic*> hits = engine::EventSystem::RaycastAll(point);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

std::optional<glm::vec2> TapPoint(const engine::GameObject* object) {
    if (object == nullptr || !object->activeInHierarchy()) return std::nullopt;
    if (const auto* button = object->GetComponent<engine::Button>(); button != nullptr && !button->IsInteractable())
        return std::nullopt;
    const std::optional<glm::vec2> centre = ScreenCentre(*object);
    if (!centre) return std::nullopt;
    const engine::GameObject* front = FrontMostAt(*centre);
    // Climbing from the hit lets a label inside a button count as the button. A hit on a parent of
    // `object` does not count, because the walk never goes down.
    for (const engine::Transform* t = front ? front->transform() : nullptr; t != nullptr; t = t->parent())
        if (t == object->transform()) return centre;
    return std::nullopt;
}

InputDriver::InputDriver(engine::World& world) : _world(world), _module(world.GetSystem<engine::InputModule>()) {
    // Without a module the driver stays usable: frames still run, but no pump is installed and
    // injections are dropped.
    if (!_module) {
        ADD_FAILURE() << "InputDriver: the world has no input module";
        return;
    }
    _windowPump = _module->EventPump();
    _module->SetEventPump([this] {
        if (_windowPump) _windowPump();
        if (_pending) {
            // Taken out and cleared before it runs, so a second pump call in the same frame cannot
            // inject the same events again.
            std::function<void(engine::Input&)> inject = std::move(_pending);
            _pending = {};
            inject(_module->GetInput());
        }
    });
}

InputDriver::~InputDriver() {
    if (_module) _module->SetEventPump(std::move(_windowPump));
}

engine::Input& InputDriver::input() { return _module ? _module->GetInput() : engine::InputModule::Active(); }

void InputDriver::Frame(const std::function<void(engine::Input&)>& inject) {
    _pending = inject;
    _world.Frame();
    // Drops an injection that no pump picked up, so it cannot slip into a later frame.
    _pending = {};
}

void InputDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

bool InputDriver::Until(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frame();
    }
    // One last check after the final frame: with maxFrames 3, `done` is asked up to four times,
    // and with 0 once without a frame.
    return done();
}

void InputDriver::Tap(glm::vec2 point, int finger) {
    TouchDown(point, finger);
    TouchUp(point, finger);
}

bool InputDriver::TapCentre(const engine::GameObject& object, int finger) {
    std::optional<glm::vec2> centre = ScreenCentre(object);
    if (!centre) return false;
    Tap(*centre, finger);
    return true;
}

void InputDriver::TouchDown(glm::vec2 point, int finger) {
    Frame([&](engine::Input& in) { in.InjectTouchDown(finger, point); });
}

void InputDriver::TouchUp(glm::vec2 point, int finger) {
    Frame([&](engine::Input& in) { in.InjectTouchUp(finger, point); });
}

void InputDriver::Move(glm::vec2 point, int finger) {
    Frame([&](engine::Input& in) { in.InjectTouchMove(finger, point); });
}

void InputDriver::Drag(glm::vec2 from, glm::vec2 to, int frames, int finger) {
    const int steps = std::max(frames, 1);
    for (int i = 1; i <= steps; ++i) {
        // `from` itself is not sent, and the last step lands on `to`: from x 0 to 100 in 4 frames
        // gives 25, 50, 75, 100.
        const glm::vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        Frame([&](engine::Input& in) { in.InjectTouchMove(finger, p); });
    }
}

void InputDriver::PressKey(engine::Key key) {
    Frame([&](engine::Input& in) { in.InjectKey(key, true); });
    Frame([&](engine::Input& in) { in.InjectKey(key, false); });
}

void InputDriver::HoldArrows(const std::set<engine::Key>& keys) {
    using engine::Key;
    Frame([&](engine::Input& in) {
        for (Key k : {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow}) {
            const bool down = keys.count(k) != 0;
            // Only differences are sent. With Up held and `keys` naming Up and Left, Left goes
            // down and Up gets no second event.
            if (down != (_heldArrows.count(k) != 0)) in.InjectKey(k, down);
        }
    });
    // Only the arrows are ever compared, so the set is kept as given.
    _heldArrows = keys;
}

}  // namespace testsupport
