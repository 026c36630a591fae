/*
 * Draws one tinted quad over the element's whole rectangle, stretching the chosen part of the
 * texture to fit; without a RectTransform nothing is drawn.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::Populate(GraphicContext& ctx) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    ctx.list->SetState(texture, false, ctx.clipped, ctx.clip);
    const UiRect r = rt->rect();
    AddRectQuad(*ctx.list, *rt, r.min(), r.max(), uvRect.min(), uvRect.max(), Tinted(color, ctx.tint));
}

}  // namespace engine
