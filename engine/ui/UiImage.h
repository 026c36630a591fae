#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A sprite (or a plain colour without one) drawn over the element's rectangle: stretched, sliced
/// (borders kept, middle stretched) or filled part way (bars, radial timers). Templates call it
/// "Image"; in code it is UiImage, as engine::Image is the renderer's read-back picture.
class UiImage : public Graphic, public ILayoutElement {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<UiImage>& type);
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = 0;
    /// 0..1 of the image shown (values outside are clamped).
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool fillCenter = true;

    void Populate(GraphicContext& ctx) const override;
    LayoutSizes LayoutInput(int axis) const override;

private:
    void PopulateSliced(GraphicContext& ctx, const UiRect& r, const Color& c) const;
    void PopulateFilled(GraphicContext& ctx, const UiRect& r, const Color& c) const;
};

}  // namespace engine
