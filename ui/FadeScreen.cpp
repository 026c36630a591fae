/*
 * Fades a sprite by counting one timer down in FixedUpdate. The public fades only choose colour,
 * direction and length; StartFade overwrites the shared state, so a new fade replaces a running
 * one at once.
 */
#include "ui/FadeScreen.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

void FadeScreen::Reflect(engine::TypeBuilder<FadeScreen>& type) {
    type.Field("_whiteScreen", &FadeScreen::_whiteScreen)
        .Field("_flash", &FadeScreen::_flash)
        .Method("FadeInWhite", &FadeScreen::FadeInWhite)
        .Method("FadeOutWhite", &FadeScreen::FadeOutWhite)
        .Method("Flash", &FadeScreen::Flash);
}
CITYDRIVE_REGISTER_COMPONENT(FadeScreen)

void FadeScreen::Awake() {
    // A sprite set in the scene data wins; the object's own renderer is the fallback.
    if (!_whiteScreen) _whiteScreen = GetComponent<engine::SpriteRenderer>();
}

void FadeScreen::FadeInBlack(float time) { StartFade(0.0f, 0.0f, 0.0f, false, time); }
void FadeScreen::FadeOutBlack(float fadeTime) { StartFade(0.0f, 0.0f, 0.0f, true, fadeTime); }
void FadeScreen::FadeInWhite() { StartFade(1.0f, 1.0f, 1.0f, false, 1.0f); }
void FadeScreen::FadeOutWhite() { StartFade(1.0f, 1.0f, 1.0f, true, 1.0f); }
void FadeScreen::Flash() { StartFade(1.0f, 1.0f, 1.0f, true, 0.65f); }

void FadeScreen::StartFade(float r, float g, float b, bool hide, float seconds) {
    // Set before the sprite check, so RemainingTime counts down even without a sprite.
    _hide = hide;
    _time = seconds;
    engine::SpriteRenderer* sprite = _whiteScreen.Get();
    if (!sprite) return;
    sprite->SetColor(engine::Color{r, g, b, hide ? 1.0f : 0.0f});
    // In the menu the fade sits behind the car preview's own blended layers.
    const bool inMenu = engine::SceneManager::Instance().GetActiveScene().name() == "SceneMenu";
    sprite->SetSortingOrder(inMenu ? -1 : 0);
}

void FadeScreen::FixedUpdate() {
    if (_time <= 0.0f) return;
    // Stopping at exactly zero lets the last step set alpha to a full 0 or 1 before the early
    // return takes over.
    _time = std::max(0.0f, _time - engine::Time::deltaTime());
    if (_flash) {
        _time *= 0.9f;
        return;
    }
    engine::SpriteRenderer* sprite = _whiteScreen.Get();
    if (!sprite) return;
    engine::Color color = sprite->color();
    // Flash starts opaque with 0.65 seconds; after a step of 0.02 its alpha is already 0.63.
    const float alpha = _hide ? _time : 1.0f - _time;
    color.a = std::clamp(alpha, 0.0f, 1.0f);
    sprite->SetColor(color);
}
