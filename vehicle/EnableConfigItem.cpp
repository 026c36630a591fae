/*
 * Registers the highlight reference and makes the highlight object, if one is assigned, follow the
 * chosen flag.
 */
#include "vehicle/EnableConfigItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

void EnableConfigItem::Reflect(engine::TypeBuilder<EnableConfigItem>& type) {
    type.Field("_highlight", &EnableConfigItem::_highlight);
}

void EnableConfigItem::SetHighlighted(bool on) {
    _highlighted = on;
    if (_highlight) _highlight->SetActive(on);
}
