#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
template <class T> class TypeBuilder;
}  // namespace engine

/// The highlight behind the centred car of the carousel.
class ImageSelectorHandler : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ImageSelectorHandler>& type);

    /// Fades the highlight in (or out) over `time` seconds from its current look.
    virtual void SelectionImageFade(bool fadeIn, float time) = 0;
    bool FadingIn() const { return _fadeIn; }

    engine::Ref<engine::Graphic> _imageSelection;
    float _timeFade = 0.5f;

protected:
    void Start() override;
    bool _fadeIn = false;
};
