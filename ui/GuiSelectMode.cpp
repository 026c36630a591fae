/*
 * Closes its screen on _btnBuy; the null test keeps a null press from matching an unbound button.
 */
#include "ui/GuiSelectMode.h"

#include "engine/core/TypeRegistry.h"

void GuiSelectMode::Reflect(engine::TypeBuilder<GuiSelectMode>& type) {
    type.Inherit<Gui>().Field("_btnBuy", &GuiSelectMode::_btnBuy);
}

void GuiSelectMode::pressButton(engine::GameObject* button) {
    if (button && button == _btnBuy.Get()) Close();
}
