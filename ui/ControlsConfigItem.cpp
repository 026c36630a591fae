/*
 * Registers the entry's steering layout and screen side on top of the fields inherited from the
 * selectable entry.
 */
#include "ui/ControlsConfigItem.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

void ControlsConfigItem::Reflect(engine::TypeBuilder<ControlsConfigItem>& type) {
    type.Inherit<ConfigItemSelectable>()
        .Field("_directionMode", &ControlsConfigItem::_directionMode)
        .Field("_orientationMode", &ControlsConfigItem::_orientationMode);
}
