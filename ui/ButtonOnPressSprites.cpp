/*
 * Turns touches into a press state and fades the idle sprites to match. Update sends each touch
 * phase to Press, MoveTo or Release, which keep `_btnPressed` (a press began here) and `_isInArea`
 * (the pressed look is on). Each change of look goes through FadeTowards, which runs a single Fade
 * routine at a time. Separately, the first enabling of a tutorial button starts the routine that
 * shows the hand.
 */
#include "ui/ButtonOnPressSprites.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/InterfaceCamera.h"
#include "ui/SoundManager.h"
#include "ui/InterfaceRay.h"

void ButtonOnPressSprites::Reflect(engine::TypeBuilder<ButtonOnPressSprites>& type) {
    type.Field("_idleSpriteObj", &ButtonOnPressSprites::_idleSpriteObj)
        .Field("_timeEffect", &ButtonOnPressSprites::_timeEffect)
        .Field("_LayerMask", &ButtonOnPressSprites::_LayerMask)
        .Field("sound", &ButtonOnPressSprites::sound)
        .Field("_isTutorial", &ButtonOnPressSprites::_isTutorial)
        .Field("_pivot", &ButtonOnPressSprites::_pivot)
        .Field("_animator", &ButtonOnPressSprites::_animator)
        .Field("_sideAnim", &ButtonOnPressSprites::_sideAnim)
        .Method("PlaySound", &ButtonOnPressSprites::PlaySound);
}
CITYDRIVE_REGISTER_COMPONENT(ButtonOnPressSprites)

void ButtonOnPressSprites::OnEnable() {
    if (!_first) return;
    // Cleared for good, so enabling the button again does not bring the hand back.
    _first = false;
    if (_isTutorial) StartRoutine(ShowHand());
}

engine::Routine ButtonOnPressSprites::ShowHand() {
    co_await engine::WaitForSecondsRealtime(kTutorialDelay);
    // Looked up after the wait, as the hand may have been destroyed during it.
    engine::Animator* hand = _animator.Get();
    if (!hand) co_return;
    hand->gameObject()->SetActive(true);
    if (const engine::GameObject* pivot = _pivot.Get()) hand->transform()->SetPosition(pivot->transform()->position());
    hand->SetTrigger(SideAnimTutorialTrigger(_sideAnim));
}

void ButtonOnPressSprites::PlaySound() {
    if (sound.empty()) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySoundInterface(sound.Load());
}

engine::GameObject* ButtonOnPressSprites::CastRay(glm::vec2 screen) const {
    // The default mask of -1 becomes 0xFFFFFFFF here, with every layer bit set.
    return InterfaceRay::Cast(_GuiCamera.Get(), {screen.x, screen.y, 0.0f}, static_cast<std::uint32_t>(_LayerMask));
}

void ButtonOnPressSprites::Update() {
    // Looked up again whenever the reference is null, so a camera destroyed with its scene gets
    // replaced.
    if (!_GuiCamera) _GuiCamera = InterfaceCamera::Find();
    const engine::Input& input = engine::InputModule::Active();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        switch (touch.phase) {
            case engine::TouchPhase::Began: Press(touch.position); break;
            case engine::TouchPhase::Moved: MoveTo(touch.position); break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled: Release(); break;
            case engine::TouchPhase::Stationary: break;
        }
    }
}

void ButtonOnPressSprites::Press(glm::vec2 screen) {
    // The cast returns the object it hit, so anything else in the ray's way keeps the press from
    // starting.
    if (CastRay(screen) != gameObject()) return;
    _btnPressed = true;
    _isInArea = true;
    PlaySound();
    FadeTowards(true);
}

void ButtonOnPressSprites::MoveTo(glm::vec2 screen) {
    engine::GameObject* hit = CastRay(screen);
    if (!hit || !_btnPressed) return;
    // `_isInArea` lets a fade start only when the finger crosses the button's edge; without it
    // every Moved event over the button would restart the fade.
    if (hit != gameObject() && _isInArea) {
        _isInArea = false;
        FadeTowards(false);
    } else if (hit == gameObject() && !_isInArea) {
        _isInArea = true;
        FadeTowards(true);
    }
}

void ButtonOnPressSprites::Release() {
    // Only a button that was pressed has a look to give back.
    if (!_btnPressed) return;
    FadeTowards(false);
    _btnPressed = false;
    _isInArea = false;
}

void ButtonOnPressSprites::FadeTowards(bool pressed) {
    // The old fade must stop first, or two routines would write different alphas to the same
    // sprites.
    StopRoutine(_colorCoroutine);
    _colorCoroutine = StartRoutine(Fade(pressed ? 0.0f : 1.0f));
}

engine::Routine ButtonOnPressSprites::Fade(float target) {
    engine::GameObject* idle = _idleSpriteObj.Get();
    if (!idle) co_return;
    std::vector<engine::SpriteRenderer*> sprites = idle->GetComponentsInChildren<engine::SpriteRenderer>();
    if (sprites.empty()) co_return;
    // Starting from the present alpha lets a fade that is cut short turn back without a jump. The
    // first sprite speaks for all, since they are given one common alpha.
    float a = sprites.front()->color().a;
    // The floor keeps the division below valid when `_timeEffect` is 0.
    const float span = std::max(_timeEffect, 1e-4f);
    for (float t = 0.0f; t < span;) {
        co_await engine::NextFrame();
        t += engine::Time::unscaledDeltaTime();
        // The share of the remaining gap grows with time and reaches 1 at the end, so the last
        // step lands on the target. Fading from 1 to 0 over 1 s in steps of 0.25 s gives 0.75,
        // 0.375, 0.094 and 0.
        a += (target - a) * std::clamp(t / span, 0.0f, 1.0f);
        if (!_idleSpriteObj) co_return;
        // Fetched anew each frame, because pointers kept across a wait could outlive their
        // sprites.
        for (engine::SpriteRenderer* s : _idleSpriteObj->GetComponentsInChildren<engine::SpriteRenderer>()) {
            engine::Color c = s->color();
            c.a = a;
            s->SetColor(c);
        }
    }
}
