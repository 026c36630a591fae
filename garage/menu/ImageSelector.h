#pragma once
#include "engine/core/Color.h"
#include "garage/menu/ImageSelectorHandler.h"

/// Fades the highlight picture's alpha towards 1 (in) or 0 (out), linearly over `_timeFade`.
class ImageSelector : public ImageSelectorHandler {
public:
    static void Reflect(engine::TypeBuilder<ImageSelector>& type);
    void SelectionImageFade(bool fadeIn, float time) override;

protected:
    void Update() override;

private:
    float _time = 0.0f;
    engine::Color _initialColor{1.0f, 1.0f, 1.0f, 1.0f};
};
