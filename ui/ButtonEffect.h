#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

/// Press feedback of a 3D screen's sprite button, which finds its own touches by casting rays from
/// the cameras named `_cameraName`: a press tints it (`_Cambio_Color`) and plays the click once per
/// touch, and the press and release curves scale it. The flare is a sprite whose alpha is its
/// brightness. Curves run on real time; at a time scale of 0 a running animation ends at once.
/// It never presses the button: the screen does.
class ButtonEffect : public engine::Component {
public:
    /// Metres a touch's ray reaches.
    static constexpr float kRayLength = 40.0f;

    static void Reflect(engine::TypeBuilder<ButtonEffect>& type);

    /// Starts the press animation.
    void Scale();
    /// Switches the press animation on or off; returns its length times the time scale.
    float setAnimacionBoton(bool on);
    /// Switches the release animation on or off; returns its length times the time scale.
    float setAnimacionBotonEnd(bool on);
    void ChangeColor(const engine::Color& colour);
    /// The alpha of the rest colour.
    void SetMaxAlpha(float alpha);
    void PlaySound();

    bool Pressed() const { return pressButton; }

    bool _ActivarScaleInicio = false;
    bool _ActivarScaleFin = false;
    engine::AnimationCurve ACInicio;
    engine::AnimationCurve ACFin;
    engine::AnimationCurve ACLens;
    bool _EscalarX = false;
    bool _EscalarY = false;
    bool _conFlare = false;
    engine::Ref<engine::SpriteRenderer> _flare;
    bool _ActivarEfectoColor = false;
    engine::Color _Cambio_Color = engine::Color::White();
    engine::Ref<engine::SpriteRenderer> _renderer;
    bool _includeChilds = false;
    engine::Ref<engine::GameObject> _pos;
    std::string _cameraName;
    bool _sound = true;
    engine::AssetRef<engine::AudioClip> _audioClick;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool HitsMe(glm::vec2 screen) const;
    void ClickOncePerTouch();
    void Tint(const engine::Color& colour);
    bool StepCurve(const engine::AnimationCurve& curve, float limit);
    void ApplyScale(float v);

    bool _first = true;
    engine::Vector3 _ScalaOriginal{1.0f};
    engine::Color _OrigColor = engine::Color::White();
    engine::Ref<engine::SpriteRenderer> _Sprite;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteChilds;
    float _MaxTimerAnim = 0.0f;
    float _MaxTimerAnimEnd = 0.0f;
    float _TimerAnim = 0.0f;
    bool pressButton = false;
    bool _pointerUp = false;
    bool _playSound = false;
};
