/*
 * Animates the highlight's alpha: SelectionImageFade records the start and the goal, and Update
 * blends between them until the time is up.
 */
#include "garage/menu/ImageSelector.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

void ImageSelector::Reflect(engine::TypeBuilder<ImageSelector>& type) { type.Inherit<ImageSelectorHandler>(); }

void ImageSelector::SelectionImageFade(bool fadeIn, float time) {
    _fadeIn = fadeIn;
    _timeFade = time;
    _time = 0.0f;
    if (auto* picture = _imageSelection.Get()) _initialColor = picture->color;
}

void ImageSelector::Update() {
    if (_time >= _timeFade) return;
    _time += engine::Time::deltaTime();
    auto* picture = _imageSelection.Get();
    if (!picture) return;
    const float target = _fadeIn ? 1.0f : 0.0f;
    const float k = _timeFade > 0.0f ? std::clamp(_time / _timeFade, 0.0f, 1.0f) : 1.0f;
    // Blends from the recorded alpha: halfway through a fade out from 0.8, k is 0.5 and the alpha
    // 0.4.
    picture->color.a = _initialColor.a + (target - _initialColor.a) * k;
}
