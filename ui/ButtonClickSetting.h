#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
class Graphic;
template <class T> class TypeBuilder;
}  // namespace engine

/// Press feedback for a canvas button: while the finger is on it the button grows to `_maxScale`
/// and (with `changeColor`) its image takes `_color`; on release both tween back and the click
/// sound plays, unless the finger dragged or the button cannot be pressed. It never triggers the
/// button's action: the button's own click does.
class ButtonClickSetting : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler,
                           public engine::IDragHandler {
public:
    /// Seconds of game time each scale or colour tween takes.
    static constexpr float kTweenSeconds = 0.1f;

    static void Reflect(engine::TypeBuilder<ButtonClickSetting>& type);

    /// The canvas button on the same object, or null.
    engine::Button* button() const;
    /// Plays `sound` on the interface source.
    void PlaySound();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

    bool pressed() const { return _pressed; }
    bool dragged() const { return _dragged; }

    engine::AssetRef<engine::AudioClip> sound;
    bool bounce = true;
    float _maxScale = 1.1f;
    bool changeColor = false;
    engine::Color _color = engine::Color::White();
    engine::Ref<engine::Graphic> _changeColorImage;

protected:
    void OnEnable() override;

private:
    void Grow();
    void Restore();
    engine::Routine ScaleTo(engine::Vector3 target);
    engine::Routine ColorTo(engine::Color target);

    bool _recorded = false;
    engine::Vector3 _localScale{1.0f, 1.0f, 1.0f};
    engine::Color _colorInicio = engine::Color::White();
    bool _pressed = false;
    bool _dragged = false;
    engine::RoutineHandle _bounceCoroutine;
    engine::RoutineHandle _changeColorCoroutine;
};
