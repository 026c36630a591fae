/*
 * Stores an entry's on/off value along with the handler inherited from ConfigItemSelectable, whose
 * reflected fields it extends with _enable.
 */
#include "ui/EnableConfigItem.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

void EnableConfigItem::Reflect(engine::TypeBuilder<EnableConfigItem>& type) {
    type.Inherit<ConfigItemSelectable>().Field("_enable", &EnableConfigItem::_enable);
}

void EnableConfigItem::SetValues(bool enable, PressedConfigButtonDelegate action) {
    _enable = enable;
    OnPressButtonBase = std::move(action);
}
