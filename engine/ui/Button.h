#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A selectable that fires `onClick` when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<Button>& type);
    UiEvent<> onClick;

    /// Fires onClick as a click would (when active and interactable); tests and scripts press
    /// buttons by name through it.
    void Press();
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
