#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

/// A full-screen sprite in front of the camera that fades the picture to or from black or white.
///
/// The fade runs on physics steps (game time), so it stands still while the game is stopped. The
/// sprite's alpha is the remaining seconds themselves, not a fraction of the duration: only the last
/// second of a longer fade is seen to change (FadeInBlack(2) stays clear for a second, then darkens).
class FadeScreen : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FadeScreen>& type);

    /// Towards black over `time` seconds.
    void FadeInBlack(float time);
    /// From black to clear over `fadeTime` seconds.
    void FadeOutBlack(float fadeTime);
    /// Towards white over one second.
    void FadeInWhite();
    /// From white to clear over one second.
    void FadeOutWhite();
    /// A white flash that clears within 0.65 seconds.
    void Flash();

    /// Seconds the running fade has left.
    float RemainingTime() const { return _time; }
    bool Hiding() const { return _hide; }
    engine::SpriteRenderer* Sprite() const { return _whiteScreen.Get(); }

    engine::Ref<engine::SpriteRenderer> _whiteScreen;
    /// With it set a fade only shortens and changes no alpha (scene data).
    bool _flash = false;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void StartFade(float r, float g, float b, bool hide, float seconds);

    float _time = 0.0f;
    bool _hide = false;
};
