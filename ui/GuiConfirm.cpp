/*
 * Turns touches into one answer for the dialog's opener. The opener sets the content through
 * SetValues or SetNoButtons; Update then casts each touch as a ray, remembers the object under a
 * press and compares it with the one under the release. Buttons and the back key end in Close,
 * which answers, then removes the dialog. `_noButtons` and `_exitTimer` hold the back key off
 * while a dialog without buttons is waiting.
 */
#include "ui/GuiConfirm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/GuiManager.h"
#include "ui/InterfaceRay.h"
#include "ui/SoundManager.h"

namespace {

// An unset reference is skipped, so a template may leave out any of these parts.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void SetButtonText(const engine::Ref<engine::GameObject>& button, std::string_view text) {
    engine::GameObject* go = button.Get();
    if (auto* label = go ? go->GetComponentInChildren<engine::TextMesh>(true) : nullptr) label->SetText(std::string(text));
}

}  // namespace

void GuiConfirm::Reflect(engine::TypeBuilder<GuiConfirm>& type) {
    type.Field("_LayerMask", &GuiConfirm::_LayerMask)
        .Field("_btnYes", &GuiConfirm::_btnYes)
        .Field("_btnNo", &GuiConfirm::_btnNo)
        .Field("_btnOk", &GuiConfirm::_btnOk)
        .Field("_btnClose", &GuiConfirm::_btnClose)
        .Field("_text", &GuiConfirm::_text)
        .Field("_rot", &GuiConfirm::_rot)
        .Field("_bgBig", &GuiConfirm::_bgBig)
        .Field("_bgSmall", &GuiConfirm::_bgSmall)
        .Field("sound", &GuiConfirm::sound)
        .Field("_exitMaxTime", &GuiConfirm::_exitMaxTime)
        .Field("_spinSpeed", &GuiConfirm::_spinSpeed);
}

void GuiConfirm::Start() {
    if (GuiManager* manager = GuiManager::Instance()) _GuiCamera = manager->GuiCamera();
    GuiCanvasCamera::Give(*this);
}

void GuiConfirm::SetValues(std::string_view pText, ConfirmDelegate pDelegate, bool pBtnOk) {
    if (engine::TextMesh* text = _text.Get()) text->SetText(std::string(pText));
    Show(_btnOk, pBtnOk);
    Show(_btnYes, !pBtnOk);
    Show(_btnNo, !pBtnOk);
    Show(_btnClose, false);
    Show(_rot, false);
    // Leaves no-button mode, so the back key works again at once, even if the waiting time had not
    // run out.
    _noButtons = false;
    _ConfirmDelegate = std::move(pDelegate);
}

// Restarts the waiting time on every call. An answer kept by an earlier SetValues stays, and the
// eventual Close still delivers it.
void GuiConfirm::SetNoButtons(std::string_view pText, bool wait) {
    if (engine::TextMesh* text = _text.Get()) text->SetText(std::string(pText));
    for (const auto* button : {&_btnYes, &_btnNo, &_btnOk, &_btnClose}) Show(*button, false);
    Show(_rot, wait);
    _noButtons = true;
    _exitTimer = 0.0f;
}

void GuiConfirm::changeBtnYesText(std::string_view pText) { SetButtonText(_btnYes, pText); }
void GuiConfirm::changeBtnNoText(std::string_view pText) { SetButtonText(_btnNo, pText); }

void GuiConfirm::SetBackground(bool small) {
    Show(_bgSmall, small);
    Show(_bgBig, !small);
    if (!small) return;
    for (const auto* button : {&_btnOk, &_btnYes, &_btnNo}) {
        if (engine::GameObject* go = button->Get()) {
            engine::Transform* t = go->transform();
            // The lift is added to the current position, so it builds on wherever the button
            // already stands; the close button is not moved.
            t->SetPosition(t->position() + engine::Vector3(0.0f, 1.0f, 0.0f));
        }
    }
}

void GuiConfirm::Close(bool pValue) {
    if (_closed) return;
    // Set before the answer runs, so an opener that calls Close from inside its own callback
    // returns at once and gets no second answer.
    _closed = true;
    ConfirmDelegate answer = std::move(_ConfirmDelegate);
    _ConfirmDelegate = nullptr;
    if (answer) answer(pValue);
    if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
    else Destroy(gameObject());
}

void GuiConfirm::Update() {
    if (_closed) return;
    // Looks the camera up again for as long as none is held, in case the manager had none when
    // Start ran.
    if (!_GuiCamera)
        if (GuiManager* manager = GuiManager::Instance()) _GuiCamera = manager->GuiCamera();
    const engine::Input& input = engine::InputModule::Active();
    // Stops at the touch that closes the dialog, so further fingers in the same frame press
    // nothing.
    for (int i = 0; i < input.TouchCount() && !_closed; ++i) {
        const engine::Touch touch = input.GetTouch(i);
        const engine::Vector3 point(touch.position.x, touch.position.y, 0.0f);
        if (touch.phase == engine::TouchPhase::Began) PointerDown(point);
        if (touch.phase == engine::TouchPhase::Ended) PointerUp(point);
        if (touch.phase == engine::TouchPhase::Moved) PointerMove(point);
    }
    if (_closed) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: at 270 degrees a
    // second, a frame of 0.02 s turns the spinner by 5.4 degrees.
    if (engine::GameObject* spinner = _rot.Get(); spinner && spinner->activeSelf())
        spinner->transform()->Rotate({0.0f, 0.0f, -_spinSpeed * engine::Time::deltaTime()});
    // The limit itself still counts as waiting. With a limit of 5 and frames of 0.5 s, the tenth
    // frame reaches 5.0 and shows nothing, the eleventh reaches 5.5 and shows the close button,
    // and the back key works from the twelfth.
    if (_noButtons && _exitTimer <= _exitMaxTime) {
        // Only the opener closes a waiting dialog until its close button shows.
        _exitTimer += engine::Time::deltaTime();
        if (_exitTimer > _exitMaxTime) Show(_btnClose, true);
    } else if (input.GetKeyUp(engine::kBackKey)) {
        Close(false);
    }
}

engine::GameObject* GuiConfirm::Hit(const engine::Vector3& point) {
    return InterfaceRay::Cast(_GuiCamera.Get(), point, _LayerMask);
}

void GuiConfirm::PointerDown(const engine::Vector3& point) {
    engine::GameObject* hit = Hit(point);
    if (!hit) return;
    // Whatever was hit is remembered, button or not; PointerUp decides whether it means anything.
    _btnPressed = hit;
    if (SoundManager* sounds = SoundManager::Instance(); sounds && !sound.empty()) sounds->PlaySoundInterface(sound.Load());
}

void GuiConfirm::PointerMove(const engine::Vector3& point) {
    // The menu's car orbit ignores a finger that slides over the dialog.
    if (GuiManager* manager = GuiManager::Instance()) manager->SetButtonCarPressed(Hit(point) != nullptr);
}

void GuiConfirm::PointerUp(const engine::Vector3& point) {
    engine::GameObject* hit = Hit(point);
    engine::GameObject* pressed = _btnPressed.Get();
    // Cleared before the comparison, so a release ends the press wherever it lands. Sliding off a
    // button before letting go therefore cancels it.
    _btnPressed.Reset();
    if (!hit || hit != pressed) return;
    if (hit == _btnYes.Get()) Close(true);
    else if (hit == _btnNo.Get() || hit == _btnOk.Get() || hit == _btnClose.Get()) Close(false);
}
