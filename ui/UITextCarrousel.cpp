/*
 * Scrolls a text that is too wide for its rectangle by moving two text elements a fixed distance
 * apart. CheckSize decides between scrolling and resting, and it is the one place that starts or
 * stops the Marquee routine. Enabling, a changed text and the per-frame Update all lead to it.
 * Marquee swaps _text and _auxRect after each pass, so neither reference stays tied to one scene
 * object.
 */
#include "ui/UITextCarrousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// The horizontal part of an alignment swapped for `column` (0 left, 1 centre), the vertical kept.
engine::TextAnchor WithColumn(engine::TextAnchor anchor, int column) {
    // The anchors are taken to be numbered row by row, three to a row: 5 is row 1, column 2, and
    // with column 0 it becomes 3.
    const int row = static_cast<int>(anchor) / 3;
    return static_cast<engine::TextAnchor>(row * 3 + column);
}
}  // namespace

void UITextCarrousel::Reflect(engine::TypeBuilder<UITextCarrousel>& type) {
    type.Field("_auxRect", &UITextCarrousel::_auxRect)
        .Field("_speed", &UITextCarrousel::_speed)
        .Field("_offset", &UITextCarrousel::_offset)
        .Field("_timeIdle", &UITextCarrousel::_timeIdle)
        .Field("_centerOnFit", &UITextCarrousel::_centerOnFit)
        .Field("_updateSizeCheck", &UITextCarrousel::_updateSizeCheck);
}
CITYDRIVE_REGISTER_COMPONENT(UITextCarrousel)

float UITextCarrousel::X(const engine::Text* text) {
    const engine::RectTransform* rect = text ? text->rectTransform() : nullptr;
    return rect ? rect->anchoredPosition.x : 0.0f;
}

void UITextCarrousel::SetX(engine::Text* text, float x) {
    if (engine::RectTransform* rect = text ? text->rectTransform() : nullptr) rect->anchoredPosition.x = x;
}

float UITextCarrousel::PreferredWidth() const {
    const engine::Text* text = _text.Get();
    return text ? text->LayoutInput(0).preferred : 0.0f;
}

void UITextCarrousel::OnEnable() {
    // The text and its home position are taken on the first enable and kept. Later the references
    // may have swapped and the text may stand mid-scroll, so reading them again would give a wrong
    // home.
    if (!_taken) {
        _taken = true;
        _text = GetComponent<engine::Text>();
        if (engine::Text* copy = _auxRect.Get()) {
            copy->text.clear();
            copy->gameObject()->SetActive(false);
        }
        if (const engine::RectTransform* rect = GetComponent<engine::RectTransform>()) _initialPosition = rect->anchoredPosition;
        CheckSize(kFirstWait);
        return;
    }
    // Must be cleared before CheckSize, which starts no routine while it is set.
    _disabled = false;
    if (engine::RectTransform* rect = _auxRect ? _auxRect->rectTransform() : nullptr) rect->anchoredPosition = _initialPosition;
    CheckSize(_timeIdle);
}

void UITextCarrousel::OnDisable() { _disabled = true; }

void UITextCarrousel::Update() {
    // A text that fits is measured again every frame, so one that grows too wide starts scrolling
    // without being announced. Once scrolling, a changed text is noticed here only with
    // _updateSizeCheck.
    if (!_init) CheckSize(kFirstWait);
    else if (_updateSizeCheck && _text && _text->text != _initialText) UpdateCarrouselText(_text->text);
}

void UITextCarrousel::UpdateCarrouselText(const std::string& text) {
    engine::Text* shown = _text.Get();
    engine::Text* copy = _auxRect.Get();
    if (shown) {
        shown->text = text;
        SetX(shown, _initialPosition.x);
    }
    if (copy) {
        copy->text = text;
        SetX(copy, _initialPosition.x);
    }
    // Measuring comes last because it reads the new text. It also replaces the running routine,
    // whose distances were worked out from the old width.
    CheckSize(0.0f);
}

void UITextCarrousel::CheckSize(float wait) {
    engine::Text* text = _text.Get();
    const engine::RectTransform* rect = text ? text->rectTransform() : nullptr;
    if (!rect) return;
    _initialText = text->text;
    // The old routine is stopped before another can start, so two of them never move the same pair
    // of texts.
    StopRoutine(_routine);
    _routine = {};
    // A text exactly as wide as its box scrolls too.
    if (PreferredWidth() >= rect->rect().width) {
        text->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
        // Left alignment makes both texts begin at their rectangle's left edge, which the spacing
        // in Marquee counts on.
        text->alignment = WithColumn(text->alignment, 0);
        if (engine::Text* copy = _auxRect.Get()) {
            copy->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
            copy->alignment = text->alignment;
        }
        if (!_disabled && isActiveAndEnabled()) _routine = StartRoutine(Marquee(wait));
        _init = true;
        return;
    }
    // Keeps Update measuring on the following frames.
    _init = false;
    if (_centerOnFit) {
        text->alignment = WithColumn(text->alignment, 1);
        if (engine::Text* copy = _auxRect.Get()) copy->gameObject()->SetActive(false);
    }
}

engine::Routine UITextCarrousel::Marquee(float wait) {
    if (wait > 0.0f) co_await engine::WaitForSecondsRealtime(wait);
    const float home = _initialPosition.x;
    // With home 10, a preferred width of 200 and an offset of 1, the copy starts at 211 and the
    // gap is 201. When the copy reaches 10, the text stands at -191. Both values are fixed for the
    // routine's life, so a new width needs a new routine.
    const float start = home + PreferredWidth() + _offset;
    const float gap = start - home;
    if (engine::Text* copy = _auxRect.Get()) {
        SetX(copy, start);
        copy->gameObject()->SetActive(true);
        if (_text) copy->text = _text->text;
    }
    while (true) {
        float t = 0.0f;
        // The references are tested again after every suspended frame, since either text may be
        // gone by then.
        while (_auxRect && _text && std::fabs(X(_auxRect.Get()) - home) > 0.01f) {
            t += engine::Time::unscaledDeltaTime();
            const float x = X(_auxRect.Get());
            // Each frame covers a share of the distance still left, and that share grows with the
            // time in this pass: at a speed of 0.05 it is 0.1 after two seconds. The pass
            // therefore starts gently, and the 0.01 threshold ends the approach.
            const float next = x + (home - x) * std::clamp(t * _speed, 0.0f, 1.0f);
            SetX(_auxRect.Get(), next);
            SetX(_text.Get(), next - gap);
            co_await engine::NextFrame();
        }
        if (!_auxRect || !_text) co_return;
        // The copy now stands where the text began: it becomes the text, and the text that went
        // out to the left waits on the right as the next copy.
        SetX(_auxRect.Get(), home);
        std::swap(_text, _auxRect);
        SetX(_auxRect.Get(), start);
        co_await engine::WaitForSecondsRealtime(_timeIdle);
    }
}
