/*
 * Closes its popup from a button or the back key; _closed is set before the destruction is
 * requested, so a second request returns without asking for it again.
 */
#include "ui/GuiNoInternet.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/GuiManager.h"

void GuiNoInternet::Reflect(engine::TypeBuilder<GuiNoInternet>& type) { type.Method("close", &GuiNoInternet::close); }

void GuiNoInternet::Start() { GuiCanvasCamera::Give(*this); }

void GuiNoInternet::Update() {
    if (engine::InputModule::Active().GetKeyUp(engine::kBackKey)) close();
}

void GuiNoInternet::close() {
    if (_closed) return;
    _closed = true;
    if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
    else Destroy(gameObject());
}
