/*
 * Gives a button in the 3D scene its touch feedback: a scale animation, a tint, an optional flare
 * and a click sound. Update first advances the running animations, then goes through the touches
 * twice, once for colour and once for scale, and last gives the colour back if the pointer has
 * left. HitsMe decides by a ray from the named camera whether a touch is on this object. The start
 * and end animations share one timer, so the end one waits for the start one.
 */
#include "ui/ButtonEffect.h"

#include "core/PrefabsList.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/SoundManager.h"

namespace {
// Every layer but "Ignore Raycast" (2).
constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);

// The time of the last key serves as the animation's length; a curve without keys has length 0.
float LastKeyTime(const engine::AnimationCurve& curve) {
    return curve.keys().empty() ? 0.0f : curve.keys().back().time;
}
}  // namespace

void ButtonEffect::Reflect(engine::TypeBuilder<ButtonEffect>& type) {
    type.Field("_ActivarScaleInicio", &ButtonEffect::_ActivarScaleInicio)
        .Field("_ActivarScaleFin", &ButtonEffect::_ActivarScaleFin)
        .Field("ACInicio", &ButtonEffect::ACInicio)
        .Field("ACFin", &ButtonEffect::ACFin)
        .Field("ACLens", &ButtonEffect::ACLens)
        .Field("_EscalarX", &ButtonEffect::_EscalarX)
        .Field("_EscalarY", &ButtonEffect::_EscalarY)
        .Field("_conFlare", &ButtonEffect::_conFlare)
        .Field("_flare", &ButtonEffect::_flare)
        .Field("_ActivarEfectoColor", &ButtonEffect::_ActivarEfectoColor)
        .Field("_Cambio_Color", &ButtonEffect::_Cambio_Color)
        .Field("_renderer", &ButtonEffect::_renderer)
        .Field("_includeChilds", &ButtonEffect::_includeChilds)
        .Field("_pos", &ButtonEffect::_pos)
        .Field("_cameraName", &ButtonEffect::_cameraName)
        .Field("_sound", &ButtonEffect::_sound)
        .Field("_audioClick", &ButtonEffect::_audioClick)
        .Method("Scale", &ButtonEffect::Scale)
        .Method("PlaySound", &ButtonEffect::PlaySound);
}
CITYDRIVE_REGISTER_COMPONENT(ButtonEffect)

void ButtonEffect::OnEnable() {
    // The original scale, colour and curve lengths are taken on the first enabling only, before
    // any animation or tint has changed them.
    if (!_first) return;
    _first = false;
    _pointerUp = false;
    _ScalaOriginal = transform()->localScale();
    _MaxTimerAnim = LastKeyTime(ACInicio);
    _MaxTimerAnimEnd = LastKeyTime(ACFin);
    if (_conFlare) {
        if (engine::SpriteRenderer* flare = _flare.Get()) {
            engine::Color c = flare->color();
            c.a = 0.0f;
            flare->SetColor(c);
        }
    }
    if (_ActivarEfectoColor) {
        _Sprite = _renderer ? _renderer : engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
        // Children are gathered only under an explicitly set renderer. That renderer is left out
        // of the list, as Tint colours it separately.
        if (_includeChilds && _renderer)
            for (engine::SpriteRenderer* child : _renderer->GetComponentsInChildren<engine::SpriteRenderer>())
                if (child != _renderer.Get()) _spriteChilds.emplace_back(child);
        if (engine::SpriteRenderer* sprite = _Sprite.Get()) _OrigColor = sprite->color();
    }
    // A clip set on the button wins; the shared touch sound only fills an empty one.
    if (_audioClick.empty())
        if (const PrefabsList* registry = PrefabsList::Instance()) _audioClick = registry->TouchSFX();
}

void ButtonEffect::OnDisable() {
    // An animation cut off by disabling must not leave the button at an in-between size. An
    // original scale of zero is not written back.
    if (transform()->localScale() != _ScalaOriginal && _ScalaOriginal != engine::Vector3(0.0f))
        transform()->SetLocalScale(_ScalaOriginal);
    // Makes the next Update restore the original colour.
    _pointerUp = true;
}

// Calling this while the start animation runs does not restart it, which matters because Update
// calls it for each move of a finger on the button.
void ButtonEffect::Scale() {
    if (!_ActivarScaleInicio) _TimerAnim = 0.0f;
    _ActivarScaleInicio = true;
}

// Returns the length in game time, while StepCurve runs in real time: a 0.5 s curve at time scale
// 0.5 takes 0.25 game seconds.
float ButtonEffect::setAnimacionBoton(bool on) {
    _ActivarScaleInicio = on;
    _TimerAnim = 0.0f;
    return _MaxTimerAnim * engine::Time::timeScale();
}

float ButtonEffect::setAnimacionBotonEnd(bool on) {
    _ActivarScaleFin = on;
    _TimerAnim = 0.0f;
    return _MaxTimerAnimEnd * engine::Time::timeScale();
}

void ButtonEffect::ChangeColor(const engine::Color& colour) { Tint(colour); }

// Changes only the remembered colour; it shows the next time the original tint is applied.
void ButtonEffect::SetMaxAlpha(float alpha) { _OrigColor.a = alpha; }

void ButtonEffect::PlaySound() {
    if (_audioClick.empty()) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySoundInterface(_audioClick.Load());
}

void ButtonEffect::Tint(const engine::Color& colour) {
    if (engine::SpriteRenderer* sprite = _Sprite.Get()) sprite->SetColor(colour);
    if (_includeChilds)
        for (const auto& child : _spriteChilds)
            if (engine::SpriteRenderer* c = child.Get()) c->SetColor(colour);
}

bool ButtonEffect::HitsMe(glm::vec2 screen) const {
    // No camera carries an empty name, so a button without one never reacts.
    if (_cameraName.empty()) return false;
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (!physics) return false;
    for (engine::Camera* camera : engine::GameObject::FindObjectsOfType<engine::Camera>()) {
        if (camera->name() != _cameraName) continue;
        const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
        const auto hit = physics->Raycast(ray.origin, ray.direction, kRayLength, kDefaultRaycastLayers,
                                          engine::QueryTriggers::Collide);
        // The ray must strike this very object, so a hit on another object does not count, not
        // even on a child with its own collider. If several cameras carry the name, one hit is
        // enough.
        if (hit && hit->collider && hit->collider->gameObject() == gameObject()) return true;
    }
    return false;
}

// Both touch loops can report the same touch, and every move reports it again; the flag keeps the
// sound to one until a touch ends.
void ButtonEffect::ClickOncePerTouch() {
    if (!_sound || _playSound) return;
    PlaySound();
    _playSound = true;
}

// Always scales from the original size, so frames do not compound. A single axis takes z along
// with it: (1, 1, 1) with only X chosen and v = 1.2 becomes (1.2, 1, 1.2).
void ButtonEffect::ApplyScale(float v) {
    engine::Vector3 s = _ScalaOriginal;
    if (_EscalarX && _EscalarY) s *= v;
    else if (_EscalarX) s.x *= v, s.z *= v;
    else if (_EscalarY) s.y *= v, s.z *= v;
    transform()->SetLocalScale(s);
}

// Advances the shared timer and returns false once it has passed `limit`, without applying the
// curve on that call. A frame of 0.01 at time scale 0.5 adds 0.02.
bool ButtonEffect::StepCurve(const engine::AnimationCurve& curve, float limit) {
    // Real time: the frame's time over the time scale. A stopped game (scale 0) has no real span
    // to offer that way, and the animation ends at once instead of dividing by zero.
    const float scale = engine::Time::timeScale();
    if (scale > 0.0f) _TimerAnim += engine::Time::deltaTime() / scale;
    else _TimerAnim = limit + 1.0f;
    if (_TimerAnim > limit) return false;
    ApplyScale(curve.Evaluate(_TimerAnim));
    if (_conFlare)
        if (engine::SpriteRenderer* flare = _flare.Get()) {
            engine::Color c = flare->color();
            c.a = ACLens.Evaluate(_TimerAnim);
            flare->SetColor(c);
        }
    return true;
}

void ButtonEffect::Update() {
    if (const engine::GameObject* follow = _pos.Get()) transform()->SetPosition(follow->transform()->position());
    if (_ActivarScaleInicio && !StepCurve(ACInicio, _MaxTimerAnim)) {
        _ActivarScaleInicio = false;
        _TimerAnim = 0.0f;
    }
    // Tested after the start animation has had its turn, so an end animation that was waiting
    // begins in the same frame in which the start one finishes.
    if (_ActivarScaleFin && !_ActivarScaleInicio && !StepCurve(ACFin, _MaxTimerAnimEnd)) {
        _ActivarScaleFin = false;
        _TimerAnim = 0.0f;
        // The end curve need not finish at 1, and its last sample may fall short of the last key,
        // so the exact original size is set here.
        transform()->SetLocalScale(_ScalaOriginal);
    }
    const engine::Input& input = engine::InputModule::Active();
    if (_ActivarEfectoColor) {
        for (int i = 0; i < input.TouchCount(); ++i) {
            const engine::Touch& touch = input.GetTouch(i);
            if (touch.phase == engine::TouchPhase::Began) {
                if (HitsMe(touch.position)) {
                    pressButton = true;
                    ClickOncePerTouch();
                    _pointerUp = false;
                    Tint(_Cambio_Color);
                }
            } else if (touch.phase == engine::TouchPhase::Moved) {
                // The tint follows the finger only if a touch began on the button. `pressButton`
                // stays set while the finger is outside, so sliding back tints it again.
                if (pressButton && HitsMe(touch.position)) {
                    Tint(_Cambio_Color);
                    _pointerUp = false;
                } else {
                    Tint(_OrigColor);
                    _pointerUp = true;
                }
            } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
                // Restored wherever the touch ended, on the button or off it.
                Tint(_OrigColor);
                pressButton = false;
                _playSound = false;
            }
        }
    }
    if (_EscalarX || _EscalarY) {
        for (int i = 0; i < input.TouchCount(); ++i) {
            const engine::Touch& touch = input.GetTouch(i);
            // Unlike the colour, the scale does not need the touch to begin here: a finger sliding
            // onto the button starts it too. As the animations were stepped above, it first shows
            // in the next Update.
            if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved) {
                if (HitsMe(touch.position)) {
                    ClickOncePerTouch();
                    _pointerUp = false;
                    Scale();
                } else {
                    // Leaving the button asks for the original colour below and drops an end
                    // animation, whether running or waiting.
                    _pointerUp = true;
                    _ActivarScaleFin = false;
                }
            } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
                _playSound = false;
            }
        }
    }
    if (_pointerUp) {
        // `_Sprite` is filled only when the colour effect is on, so a button that merely scales
        // keeps its colours untouched.
        if (_Sprite) Tint(_OrigColor);
        _pointerUp = false;
    }
}
