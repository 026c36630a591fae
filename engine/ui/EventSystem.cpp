/*
 * Turns a frame's touches and mouse state into pointer and selection calls on interface objects.
 * ProcessInput finds the front graphic under each touch and passes the touch's record to
 * ProcessPress, ProcessMove or ProcessRelease according to its phase; after the touches come lost
 * fingers, the hovering mouse and the selected object. Each finger keeps one record in _pointers
 * from press to release, while _hover serves the mouse with no button down. Handlers can destroy
 * objects in the middle of this, so the records hold their targets as Refs that are read again
 * after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

GameObject* Parent(GameObject* go) {
    Transform* p = go->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

// `go` counts as its own ancestor; a null `go` gives false.
bool IsAncestorOrSelf(GameObject* ancestor, GameObject* go) {
    for (GameObject* o = go; o; o = Parent(o))
        if (o == ancestor) return true;
    return false;
}

}  // namespace

// The system enabled last is the current one; when it is disabled, the one enabled before it takes
// over again.
EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() { Systems().push_back(this); }

void EventSystem::OnDisable() {
    std::erase(Systems(), this);
    // A click that hides this event system's own screen arrives inside Process, which still holds
    // its pointer records: they are let go once it returns.
    if (_processing) {
        _releasePending = true;
        return;
    }
    ReleaseAll();
}

std::vector<Graphic*> EventSystem::RaycastAll(glm::vec2 screenPoint) {
    std::vector<Graphic*> hits;
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    // Canvases are visited in reverse draw order and each appends its hits front first, so the
    // combined list runs from front to back.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) (*it)->Raycast(screenPoint, hits);
    return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Negative ids mean the hovering mouse, whose record is not refreshed while the mouse is
    // pressed. Other ids need a live touch record, so a finger already lifted gives false.
    if (pointerId < 0) return _hover.pointerCurrentRaycast.Get() != nullptr;
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.pointerCurrentRaycast.Get() != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (_selected.Get() == go) return;
    GameObject* old = _selected.Get();
    // Stored before any handler runs, so a handler that asks for the selection sees the new one.
    _selected = go;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // OnDeselect may itself have selected something else; the second check keeps `go` from hearing
    // a select that no longer holds.
    if (go && _selected.Get() == go) ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.Get();
    if (old == newEnter) return;
    // Exit from the old object up to (not including) the first ancestor both share, enter from the
    // new one up to it, so a parent does not hear exit and enter as the finger moves between its
    // children.
    GameObject* common = nullptr;
    // Moving from one child of a panel to another stops at the panel: the first child exits, the
    // second enters and the panel hears nothing. With a null `newEnter` the loop is skipped and
    // the whole chain exits.
    for (GameObject* o = old; o && newEnter; o = Parent(o))
        if (IsAncestorOrSelf(o, newEnter)) {
            common = o;
            break;
        }
    // Both chains are collected before any handler runs, so handlers can reparent or destroy
    // objects without upsetting the walk.
    std::vector<Ref<GameObject>> exits, enters;
    for (GameObject* o = old; o && o != common; o = Parent(o)) exits.emplace_back(o);
    for (GameObject* o = newEnter; o && o != common; o = Parent(o)) enters.emplace_back(o);
    data.pointerEnter = newEnter;
    for (const Ref<GameObject>& o : exits)
        ExecuteEvents::Execute<IPointerExitHandler>(o.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // Enters run from the outermost object inwards, the reverse of exits, so a parent hears enter
    // before its child.
    for (auto it = enters.rbegin(); it != enters.rend(); ++it)
        ExecuteEvents::Execute<IPointerEnterHandler>(it->Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* over) {
    data.eligibleForClick = true;
    data.delta = glm::vec2(0.0f);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    // Pressing outside the selected object's handler deselects it (an input field loses focus).
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    // This only clears the selection; selecting the pressed object is left to its handlers.
    if (selectHandler != _selected.Get()) SetSelectedGameObject(nullptr);
    HandleEnterExit(data, over);
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // When nothing handles the press itself, the object that would take the click is remembered
    // instead, so the release has something to compare with.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (pressed && pressed == data.pointerPress.Get() && _time - data.clickTime < doubleClickTime) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = _time;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // The drag target is chosen once, at the press, and keeps receiving the drag after the finger
    // has left it.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessMove(PointerEventData& data, GameObject* over) {
    HandleEnterExit(data, over);
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(std::max(pixelDragThreshold, 0));
        const glm::vec2 moved = data.position - data.pressPosition;
        // Squared lengths are compared, which saves a square root: with a threshold of 10, a move
        // of (6, 8) gives 100 >= 100 and starts the drag. A threshold of 0 starts it on the first
        // pass, even without movement.
        if (!data.useDragThreshold || glm::dot(moved, moved) >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    // A finger resting in place sends no OnDrag and, if it has not moved since the press, can
    // still click.
    if (!data.dragging || glm::dot(data.delta, data.delta) <= 0.0f) return;
    // The press became a drag: the pressed object hears up now and will not be clicked.
    if (GameObject* press = data.pointerPress.Get(); press && press != data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Cleared so that ProcessRelease does not send a second up to the same object.
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // When the pressed object is also the dragged one, it keeps its press and hears up at the
    // release; this flag is what stops the click.
    data.eligibleForClick = false;
    if (GameObject* d = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* over, bool cancelled) {
    if (GameObject* press = data.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // The release must land on the handler that took the press, so pressing one button and
        // letting go over another clicks neither. The press is read again because OnPointerUp may
        // have destroyed it.
        if (!cancelled && data.eligibleForClick && data.pointerPress.Get() == clickHandler && clickHandler)
            ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // Runs for cancelled pointers too, so a drag that began also gets its end as long as its
    // object exists.
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
    // A lifted finger is over nothing, so the whole entered chain hears exit.
    HandleEnterExit(data, nullptr);
}

void EventSystem::ReleaseAll() {
    for (auto& [id, data] : _pointers) ProcessRelease(data, nullptr, true);
    _pointers.clear();
    HandleEnterExit(_hover, nullptr);
}

void EventSystem::Process(const Input& input) {
    _processing = true;
    ProcessInput(input);
    _processing = false;
    // By now no code is still using a reference into _pointers, so ReleaseAll can clear it.
    if (_releasePending) {
        _releasePending = false;
        ReleaseAll();
    }
}

void EventSystem::ProcessInput(const Input& input) {
    _time = Time::unscaledTime();
    auto frontMost = [](glm::vec2 p) -> GameObject* {
        const std::vector<Graphic*> hits = RaycastAll(p);
        return hits.empty() ? nullptr : hits.front()->gameObject();
    };
    bool mouseDown = false;
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch& t = input.GetTouch(i);
        if (t.fingerId == Input::kMouseFingerId) mouseDown = true;
        PointerEventData& data = _pointers[t.fingerId];
        data.pointerId = t.fingerId;
        data.input = &input;
        // data.position still holds the previous place here, so this must come before the next
        // assignment: from (100, 50) to (104, 47) the delta is (4, -3).
        data.delta = t.phase == TouchPhase::Began ? glm::vec2(0.0f) : t.position - data.position;
        data.position = t.position;
        data.scrollDelta = glm::vec2(0.0f);
        data.used = false;
        GameObject* over = frontMost(t.position);
        data.pointerCurrentRaycast = over;
        switch (t.phase) {
            case TouchPhase::Began:
                // The mouse hovered here before its button went down: the press takes the hover over.
                if (t.fingerId == Input::kMouseFingerId) HandleEnterExit(_hover, nullptr);
                ProcessPress(data, over);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: ProcessMove(data, over); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                ProcessRelease(data, over, t.phase == TouchPhase::Canceled);
                // The record has to last through ProcessRelease, which works on a reference to it.
                // Erasing it before the check below also keeps ReleaseAll from releasing it twice.
                _pointers.erase(t.fingerId);
                break;
        }
        if (_releasePending) return;  // disabled by what this touch did: nothing more this frame
    }
    // Fingers the input no longer lists (taken away without an end) are released without a click.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        if (!input.FindTouch(it->first)) {
            ProcessRelease(it->second, nullptr, true);
            it = _pointers.erase(it);
        } else {
            ++it;
        }
    }
    // While the button is down, the mouse's touch record does the entering and exiting; running
    // the hover as well would report them twice. The wheel is therefore heard only while the mouse
    // is up.
    if (!mouseDown && mouseHover) {
        _hover.pointerId = -1;
        _hover.input = &input;
        _hover.delta = input.MousePosition() - _hover.position;
        _hover.position = input.MousePosition();
        _hover.scrollDelta = input.MouseScrollDelta();
        GameObject* over = frontMost(_hover.position);
        _hover.pointerCurrentRaycast = over;
        HandleEnterExit(_hover, over);
        if (_hover.scrollDelta != glm::vec2(0.0f))
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(_hover); });
    }
    // Read after the touches, so an object selected by this frame's press gets its first update in
    // the same frame.
    if (GameObject* selected = _selected.Get())
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(&input); });
}

}  // namespace engine
