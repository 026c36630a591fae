/*
 * Registers the component type and binds its two events to the field names used by reflection.
 */
#include "ui/ItemPosGlow.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiFieldCodecs.h"

void ItemPosGlow::Reflect(engine::TypeBuilder<ItemPosGlow>& type) {
    type.Field("OnDeselect", &ItemPosGlow::OnDeselect).Field("OnValueChange", &ItemPosGlow::OnValueChange);
}
CITYDRIVE_REGISTER_COMPONENT(ItemPosGlow)
