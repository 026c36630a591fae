#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiTypes.h"

namespace engine {

template <class T>
class TypeBuilder;

class Canvas;
class Graphic;
class RectTransform;

/// Tints of a selectable in each of its states; `colorMultiplier` brightens them all.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    /// Unscaled seconds a tint change takes (menus still react with the game paused).
    float fadeDuration = 0.1f;
};

/// The base of everything the player presses (buttons, toggles, sliders, input fields): its
/// state from pointer enter, exit, down and up, and the tint of its target graphic in that state.
/// A selectable is interactable when its own flag is on and no canvas group above switches it off.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<Selectable>& type);
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    /// The graphic tinted by the transition (defaults to a graphic on the same object).
    Ref<Graphic> targetGraphic;

    /// Interactable itself and allowed by every canvas group above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    RectTransform* rectTransform() const;
    /// Screen point to a point in this element's own units; false when it misses the canvas.
    bool ScreenToLocal(glm::vec2 screenPoint, glm::vec2& local) const;

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Applies the state's tint (instantly, or over the fade duration).
    void DoStateTransition(bool instant);

private:
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _selected = false;
    SelectionState _shown = SelectionState::Normal;
    bool _hasShown = false;
};

}  // namespace engine
