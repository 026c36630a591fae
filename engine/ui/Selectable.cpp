/*
 * Keeps pointer and selection flags, reduces them to one state and fades the target graphic to
 * that state's tint. Events change a flag and then call DoStateTransition, which Update also calls
 * every frame; it does nothing while the state stays the same. Enabling applies the tint at once,
 * and disabling takes it off again.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
    RectTransform::Of(gameObject());
    // A graphic that was assigned beforehand is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { DoStateTransition(true); }

void Selectable::OnDisable() {
    // Hover and press are dropped here so they can't linger until the next enable, while _selected
    // stays for OnDeselect to clear. Clearing _hasShown makes the next transition apply even if
    // the state is the same.
    _pointerInside = _pointerDown = false;
    if (Graphic* g = targetGraphic.Get()) g->CrossFadeColor(Color::White(), 0.0f);
    _hasShown = false;
}

// Walks from this object up to the root. Any enabled group that isn't interactable decides at
// once; one that ignores its parents ends the walk, but only after the other groups on the same
// object have been asked.
bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

// The order is the priority: a press outranks hover, so dragging off a held button still shows it
// pressed, and hover outranks selection.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_pointerInside) return SelectionState::Highlighted;
    if (_selected) return SelectionState::Selected;
    return SelectionState::Normal;
}

RectTransform* Selectable::rectTransform() const { return GetComponent<RectTransform>(); }

bool Selectable::ScreenToLocal(glm::vec2 screenPoint, glm::vec2& local) const {
    const RectTransform* rt = rectTransform();
    const Canvas* c = rt ? rt->canvas() : nullptr;
    while (c && !c->isRootCanvas()) c = c->transform()->parent()->gameObject()->GetComponentInParent<Canvas>(true);
    glm::vec2 canvasPoint;
    if (!c || !c->ScreenToCanvas(screenPoint, canvasPoint)) return false;
    local = rt->CanvasToLocal(canvasPoint);
    return true;
}

void Selectable::DoStateTransition(bool instant) {
    const SelectionState state = currentSelectionState();
    if (_hasShown && state == _shown && !instant) return;
    // Recorded before the checks below, so the state is tracked even without a graphic or a tint
    // transition.
    _shown = state;
    _hasShown = true;
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    Color tint = colors.normalColor;
    switch (state) {
        case SelectionState::Normal: tint = colors.normalColor; break;
        case SelectionState::Highlighted: tint = colors.highlightedColor; break;
        case SelectionState::Pressed: tint = colors.pressedColor; break;
        case SelectionState::Selected: tint = colors.selectedColor; break;
        case SelectionState::Disabled: tint = colors.disabledColor; break;
    }
    g->CrossFadeColor(Scaled(tint, colors.colorMultiplier), instant ? 0.0f : colors.fadeDuration);
}

// Canvas groups and the interactable flag change without events: follow them every frame.
void Selectable::Update() { DoStateTransition(false); }

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    DoStateTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    DoStateTransition(false);
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A disabled element neither takes the selection nor becomes pressed.
    if (!IsInteractable()) return;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    _pointerDown = true;
    DoStateTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so an element disabled in mid-press doesn't stay
    // pressed once it is enabled again.
    _pointerDown = false;
    DoStateTransition(false);
}

void Selectable::OnSelect() {
    _selected = true;
    DoStateTransition(false);
}

void Selectable::OnDeselect() {
    _selected = false;
    DoStateTransition(false);
}

}  // namespace engine
