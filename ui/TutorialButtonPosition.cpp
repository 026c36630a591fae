/*
 * Describes a step and a button to the type builder and finds the button on request: an assigned
 * one wins, otherwise the lookup falls to the component's own object.
 */
#include "ui/TutorialButtonPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

void TutorialButtonPosition::Reflect(engine::TypeBuilder<TutorialButtonPosition>& type) {
    type.Field("_step", &TutorialButtonPosition::_step).Field("_button", &TutorialButtonPosition::_button);
}
CITYDRIVE_REGISTER_COMPONENT(TutorialButtonPosition)

engine::Button* TutorialButtonPosition::Button() const {
    if (engine::Button* button = _button.Get()) return button;
    return gameObject()->GetComponent<engine::Button>();
}
