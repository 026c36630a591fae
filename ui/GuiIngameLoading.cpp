/*
 * Registers the overlay with reflection, inheriting everything that Gui exposes.
 */
#include "ui/GuiIngameLoading.h"

#include "engine/core/TypeRegistry.h"

void GuiIngameLoading::Reflect(engine::TypeBuilder<GuiIngameLoading>& type) { type.Inherit<Gui>(); }
