/*
 * Asks the interface manager for the level selector at start, or does nothing without a manager.
 */
#include "ui/CreateGui.h"

#include "engine/core/TypeRegistry.h"
#include "ui/GuiManager.h"

void CreateGui::Reflect(engine::TypeBuilder<CreateGui>& type) { (void)type; }

void CreateGui::Start() {
    if (GuiManager* gui = GuiManager::Instance()) gui->AddGui("GuiLevelSelector");
}
