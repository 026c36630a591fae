/*
 * Closes the football invitation when its play button is pressed; startMission separately swaps
 * the open screens for a loading message.
 */
#include "missions/GuiAccessMissionFootball.h"

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "ui/GuiConfirm.h"
#include "ui/GuiManager.h"

void GuiAccessMissionFootball::Reflect(engine::TypeBuilder<GuiAccessMissionFootball>& type) {
    type.Inherit<Gui>();
    type.Field("_btnPlay", &GuiAccessMissionFootball::_btnPlay);
}

// The null check keeps a null button from matching an unset _btnPlay.
void GuiAccessMissionFootball::pressButton(engine::GameObject* button) {
    // No rewarded video here: one would lead nowhere, the pitch needs no unlocking.
    if (button && button == _btnPlay.Get()) Close();
}

void GuiAccessMissionFootball::startMission() {
    GuiManager* gui = GuiManager::Instance();
    if (!gui) return;
    // Clearing comes first, since doing it after AddGui would take the loading screen down too.
    gui->DestroyAllGui();
    engine::GameObject* screen = gui->AddGui("GuiConfirm");
    if (auto* confirm = screen ? screen->GetComponent<GuiConfirm>() : nullptr)
        confirm->SetNoButtons(Configuration::GetLanguageValue("loading", 15), false);
}
