/*
 * Gives drawn elements a timed tint fade, a rectangle hit test and a quad helper that copes with
 * rotation. CrossFadeColor with a positive duration just records the fade; the tint moves when
 * AdvanceFade is called with the elapsed time. A `_fadeDuration` of 0 marks that no fade is
 * running.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

void Graphic::CrossFadeColor(const Color& target, float duration) {
    if (duration <= 0.0f) {
        _tint = _fadeTo = target;
        _fadeDuration = 0.0f;
        return;
    }
    // Starts from the tint shown now, so a fade that interrupts another goes on without a jump.
    _fadeFrom = _tint;
    _fadeTo = target;
    _fadeDuration = duration;
    _fadeElapsed = 0.0f;
}

void Graphic::AdvanceFade(float unscaledDelta) {
    if (_fadeDuration <= 0.0f) return;
    _fadeElapsed += unscaledDelta;
    // 0.05 s into a 0.2 s fade gives t = 0.25; the clamp keeps a long frame from overshooting the
    // target.
    const float t = glm::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f);
    _tint = Color::Lerp(_fadeFrom, _fadeTo, t);
    if (t >= 1.0f) _fadeDuration = 0.0f;
}

bool Graphic::Raycast(glm::vec2 canvasPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsCanvasPoint(canvasPoint);
}

void Graphic::AddRectQuad(UiDrawList& list, const RectTransform& rt, glm::vec2 lo, glm::vec2 hi, glm::vec2 uv0, glm::vec2 uv1,
                          const Color& color) {
    if (!rt.rotated()) {
        list.AddQuad(rt.LocalToCanvas(lo), rt.LocalToCanvas(hi), uv0, uv1, color);
        return;
    }
    // Two opposite corners no longer fix a turned quad, so all four are mapped, in the same order
    // as `uvs`.
    const glm::vec2 corners[4] = {rt.LocalToCanvas(lo), rt.LocalToCanvas({hi.x, lo.y}), rt.LocalToCanvas(hi), rt.LocalToCanvas({lo.x, hi.y})};
    const glm::vec2 uvs[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
    list.AddQuad(corners, uvs, color);
}

}  // namespace engine
