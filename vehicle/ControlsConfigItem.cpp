/*
 * Registers the item's layout, side and highlight with the type builder and keeps the highlight
 * object, if assigned, in step with the chosen flag.
 */
#include "vehicle/ControlsConfigItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

void ControlsConfigItem::Reflect(engine::TypeBuilder<ControlsConfigItem>& type) {
    type.Field("_controlType", &ControlsConfigItem::_controlType)
        .Field("_side", &ControlsConfigItem::_side)
        .Field("_highlight", &ControlsConfigItem::_highlight);
}

void ControlsConfigItem::SetHighlighted(bool on) {
    _highlighted = on;
    if (_highlight) _highlight->SetActive(on);
}
