/*
 * Registers the component and describes its single field, the step, to the type builder.
 */
#include "ui/TutorialButtoPosition.h"

#include "engine/core/TypeRegistry.h"

void TutorialButtoPosition::Reflect(engine::TypeBuilder<TutorialButtoPosition>& type) {
    type.Field("_step", &TutorialButtoPosition::_step);
}
CITYDRIVE_REGISTER_COMPONENT(TutorialButtoPosition)
