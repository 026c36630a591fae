#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A texture drawn over the element's rectangle as it is (downloaded pictures, camera targets).
class RawImage : public Graphic {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<RawImage>& type);
    std::shared_ptr<const Texture> texture;
    /// The part of the texture shown, in 0..1 texture coordinates.
    UiRect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Populate(GraphicContext& ctx) const override;
};

}  // namespace engine
