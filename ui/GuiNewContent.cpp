/*
 * Runs a popup whose exits all go through CloseOnce, which sets _closed before it asks for
 * destruction. That flag stops the buttons and the back key from acting again while the object
 * still exists. The main button leaves the flag alone, so each press while the popup is open is
 * logged and calls back.
 */
#include "ui/GuiNewContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "platform/AnalyticsManager.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/GuiManager.h"

namespace {

void Report(const char* event) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEvent(event);
}

}  // namespace

void GuiNewContent::Reflect(engine::TypeBuilder<GuiNewContent>& type) {
    type.Field("goToCar", &GuiNewContent::goToCar)
        .Method("OnButtonPressed", &GuiNewContent::OnButtonPressed)
        .Method("OnButtonPressedSection", &GuiNewContent::OnButtonPressedSection)
        .Method("OnClosePressed", &GuiNewContent::OnClosePressed)
        .Method("CloseContent", &GuiNewContent::CloseContent);
}

void GuiNewContent::Start() {
    GuiCanvasCamera::Give(*this);
    Report("features_popup_showed");
}

void GuiNewContent::Update() {
    if (!_closed && engine::InputModule::Active().GetKeyUp(engine::kBackKey)) OnClosePressed();
}

void GuiNewContent::OnButtonPressed() {
    if (_closed) return;
    Report("features_popup_pressed");
    // A copy: the callback may close the popup, or set another callback.
    if (InfoCallback callback = _callbackInfo) callback();
}

void GuiNewContent::OnButtonPressedSection() {
    if (_closed) return;
    Report("features_popup_pressed");
    // Goes to CloseOnce directly, so this path logs the press but no "features_popup_closed".
    CloseOnce();
}

void GuiNewContent::OnClosePressed() { CloseContent(); }

void GuiNewContent::CloseContent() {
    if (CloseOnce()) Report("features_popup_closed");
}

bool GuiNewContent::CloseOnce() {
    if (_closed) return false;
    _closed = true;
    if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
    else Destroy(gameObject());
    // True tells CloseContent that this call did the closing, so a repeated request logs nothing.
    return true;
}
