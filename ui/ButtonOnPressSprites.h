#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/SideAnimTutorial.h"

namespace engine {
class Animator;
class Camera;
template <class T> class TypeBuilder;
}  // namespace engine

/// A 3D button whose idle sprites (those below `_idleSpriteObj`) fade away while a finger is on it,
/// showing the pressed look beneath, and come back when it leaves or lifts. Rays from the interface
/// camera, 20 units, on `_LayerMask`. A tutorial button also shows the pointing hand at `_pivot`.
class ButtonOnPressSprites : public engine::Component {
public:
    /// Real seconds before a tutorial button shows its hand.
    static constexpr float kTutorialDelay = 0.2f;

    static void Reflect(engine::TypeBuilder<ButtonOnPressSprites>& type);

    void PlaySound();
    bool Pressed() const { return _btnPressed; }
    bool InArea() const { return _isInArea; }

    engine::Ref<engine::GameObject> _idleSpriteObj;
    float _timeEffect = 1.0f;
    int _LayerMask = -1;
    engine::AssetRef<engine::AudioClip> sound;
    bool _isTutorial = false;
    engine::Ref<engine::GameObject> _pivot;
    engine::Ref<engine::Animator> _animator;
    SideAnimTutorial _sideAnim = SideAnimTutorial::Left;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::GameObject* CastRay(glm::vec2 screen) const;
    void Press(glm::vec2 screen);
    void MoveTo(glm::vec2 screen);
    void Release();
    void FadeTowards(bool pressed);
    engine::Routine Fade(float target);
    engine::Routine ShowHand();

    bool _first = true;
    engine::Ref<engine::Camera> _GuiCamera;
    bool _btnPressed = false;
    bool _isInArea = false;
    engine::RoutineHandle _colorCoroutine;
};
