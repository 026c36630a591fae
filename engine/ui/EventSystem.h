#pragma once
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

template <class T>
class TypeBuilder;

class Graphic;
class Input;

/// Turns touches and the mouse into pointer events on interface elements, and keeps the selected
/// object.
///
/// Each frame the front-most graphic under each finger (canvases by draw order, graphics back to
/// front, masks and non-blocking canvas groups respected) gets, through the first handler on it or
/// above: enter and down when the finger comes down, begin drag / drag once it has moved more than
/// `pixelDragThreshold` pixels from where it came down, up, click (when lifted over the object it
/// pressed and not dragged), end drag and exit when lifted. The mouse without a button held hovers
/// (enter / exit) and its wheel scrolls what it is over. One event system is current at a time.
class EventSystem : public Component {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<EventSystem>& type);
    /// Pixels a finger moves before a press becomes a drag.
    int pixelDragThreshold = 10;
    /// Seconds between two clicks that count as a double click.
    float doubleClickTime = 0.3f;
    /// The mouse hovers (enter / exit, wheel) while no button is held; off on touch-only devices.
    bool mouseHover = true;

    /// The enabled event system, or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    /// Selects `go` (null clears): the old one hears deselect, the new one select.
    void SetSelectedGameObject(GameObject* go);

    /// Hits under a screen point, front first, over every root canvas.
    static std::vector<Graphic*> RaycastAll(glm::vec2 screenPoint);
    /// True when a pointer is over a graphic that blocks raycasts (the game ignores such touches
    /// for driving).
    bool IsPointerOverGameObject(int pointerId = -1) const;

    /// Processes one frame of `input` (the UI system calls it at the start of each frame).
    void Process(const Input& input);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPress(PointerEventData& data, GameObject* over);
    void ProcessRelease(PointerEventData& data, GameObject* over, bool cancelled);
    void ProcessMove(PointerEventData& data, GameObject* over);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ReleaseAll();
    void ProcessInput(const Input& input);

    std::map<int, PointerEventData> _pointers;
    bool _processing = false;      // inside Process
    bool _releasePending = false;  // disabled during Process: release the pointers when it returns
    PointerEventData _hover;  // the mouse without a button held
    Ref<GameObject> _selected;
    float _time = 0.0f;
};

}  // namespace engine
