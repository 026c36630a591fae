/*
 * Closes a one-button notice when its button or the back key calls pressExit, but only while the
 * GUI manager reports it in front.
 */
#include "rewards/screens/GuiNoVideo.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/GuiManager.h"

void GuiNoVideo::Reflect(engine::TypeBuilder<GuiNoVideo>& type) { type.Method("pressExit", &GuiNoVideo::pressExit); }

void GuiNoVideo::Start() { GuiCanvasCamera::Give(*this); }

void GuiNoVideo::Update() {
    if (engine::InputModule::Active().GetKeyUp(engine::kBackKey)) pressExit();
}

void GuiNoVideo::pressExit() {
    GuiManager* gui = GuiManager::Instance();
    // Without a GUI manager the notice stays open; _closed keeps a second press from destroying it
    // twice.
    if (_closed || !gui || !gui->getIsFrontGui(gameObject())) return;
    _closed = true;
    gui->DestroyGui(gameObject());
}
