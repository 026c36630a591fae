/*
 * Puts a yes/no question to the player: confirm, close and the released back key all end in
 * Answer, which takes the callback out of its member, calls it and then has the popup destroyed.
 */
#include "ui/GuiExit.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/GuiManager.h"

void GuiExit::Reflect(engine::TypeBuilder<GuiExit>& type) {
    type.Method("PressConfirm", &GuiExit::PressConfirm).Method("Close", &GuiExit::Close);
}

void GuiExit::SetValues(ConfirmDelegate pDelegate) { _ConfirmDelegate = std::move(pDelegate); }

void GuiExit::Start() { GuiCanvasCamera::Give(*this); }

void GuiExit::PressConfirm() { Answer(true); }

void GuiExit::Close() { Answer(false); }

void GuiExit::Update() {
    if (engine::InputModule::Active().GetKeyUp(engine::kBackKey)) Close();
}

void GuiExit::Answer(bool value) {
    // A tap and the back key in one frame, or a callback that closes the popup itself, answer once.
    if (_answered) return;
    _answered = true;
    // Runs from a local, so the callback may touch this popup without destroying the function
    // being executed.
    ConfirmDelegate answer = std::move(_ConfirmDelegate);
    _ConfirmDelegate = nullptr;
    if (answer) answer(value);
    if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
    else Destroy(gameObject());
}
