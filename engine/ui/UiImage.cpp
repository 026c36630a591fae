/*
 * Adds an image's geometry to the canvas draw list. Populate sets the draw state, fits the
 * rectangle to the sprite's proportions if asked, and then draws a single quad, up to nine slices
 * or a partly filled shape. Shapes are worked out in the local space of the RectTransform, and
 * texture coordinates are cut along with them so the picture is cropped, not squeezed, by a fill.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

// The middle value is the sprite's size along the axis, taken from its rect and not its texture:
// 64 pixels at 0.5 units per pixel give 32.
LayoutSizes UiImage::LayoutInput(int axis) const {
    if (!sprite) return {0.0f, 0.0f, -1.0f};
    const float size = sprite->rect.size()[axis] * sprite->UnitsPerPixel();
    return {0.0f, size, -1.0f};
}

void UiImage::Populate(GraphicContext& ctx) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color c = Tinted(color, ctx.tint);
    ctx.list->SetState(sprite ? sprite->texture : nullptr, false, ctx.clipped, ctx.clip);
    UiRect r = rt->rect();
    if (preserveAspect && sprite && sprite->rect.width > 0.0f && sprite->rect.height > 0.0f && r.height > 0.0f) {
        // One side gives way: a square sprite in a 200 x 100 rectangle has aspect 1 against 2, so
        // the width becomes 100 and the quad stays centred.
        const float aspect = sprite->rect.width / sprite->rect.height;
        const glm::vec2 centre = r.center();
        glm::vec2 size = r.size();
        if (size.x / size.y > aspect) size.x = size.y * aspect;
        else size.y = size.x / aspect;
        r = UiRect{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
    }
    // PopulateSliced uses the sprite without checking it, so this test has to stay. A sprite
    // without borders is drawn as a plain quad.
    if (type == Type::Sliced && sprite && sprite->border != glm::vec4(0.0f)) {
        PopulateSliced(ctx, r, c);
    } else if (type == Type::Filled) {
        PopulateFilled(ctx, r, c);
    } else {
        const glm::vec2 uv0 = sprite ? sprite->UvMin() : glm::vec2(0.0f);
        const glm::vec2 uv1 = sprite ? sprite->UvMax() : glm::vec2(1.0f);
        AddRectQuad(*ctx.list, *rt, r.min(), r.max(), uv0, uv1, c);
    }
}

void UiImage::PopulateSliced(GraphicContext& ctx, const UiRect& r, const Color& c) const {
    const RectTransform* rt = rectTransform();
    const float unit = sprite->UnitsPerPixel();
    // Borders in units; when the rectangle is smaller than both borders they shrink together.
    glm::vec4 b = sprite->border * unit;
    // Borders of 20 and 20 in a width of 30 give 0.75, so both become 15 and the middle column is
    // empty, to be skipped below.
    const float sx = (b.x + b.z) > r.width && (b.x + b.z) > 0.0f ? r.width / (b.x + b.z) : 1.0f;
    const float sy = (b.y + b.w) > r.height && (b.y + b.w) > 0.0f ? r.height / (b.y + b.w) : 1.0f;
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;
    const glm::vec2 uv0 = sprite->UvMin(), uv1 = sprite->UvMax();
    const glm::vec2 texSize = sprite->texture ? glm::vec2(sprite->texture->Width(), sprite->texture->Height()) : glm::vec2(1.0f);
    const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    // These use the unshrunk border in texture pixels, so a shrunk corner still shows its whole
    // artwork, scaled down.
    const float us[4] = {uv0.x, uv0.x + sprite->border.x / texSize.x, uv1.x - sprite->border.z / texSize.x, uv1.x};
    const float vs[4] = {uv0.y, uv0.y + sprite->border.y / texSize.y, uv1.y - sprite->border.w / texSize.y, uv1.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            AddRectQuad(*ctx.list, *rt, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                              {us[i + 1], vs[j + 1]}, c);
        }
    }
}

void UiImage::PopulateFilled(GraphicContext& ctx, const UiRect& r, const Color& c) const {
    const RectTransform* rt = rectTransform();
    // std::clamp passes NaN through, and NaN would also slip past the test for zero, so a value
    // that is not finite counts as empty.
    const float amount = std::clamp(std::isfinite(fillAmount) ? fillAmount : 0.0f, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const glm::vec2 uv0 = sprite ? sprite->UvMin() : glm::vec2(0.0f);
    const glm::vec2 uv1 = sprite ? sprite->UvMax() : glm::vec2(1.0f);
    auto uvAt = [&](glm::vec2 local) { return uv0 + (uv1 - uv0) * ((local - r.min()) / glm::max(r.size(), glm::vec2(1e-6f))); };
    if (fillMethod != FillMethod::Radial360) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 lo = r.min(), hi = r.max();
        const float length = r.size()[axis] * amount;
        if (fillOrigin == 1) lo[axis] = hi[axis] - length;
        else hi[axis] = lo[axis] + length;
        AddRectQuad(*ctx.list, *rt, lo, hi, uvAt(lo), uvAt(hi), c);
        return;
    }
    // Radial: the sector from the origin edge's midpoint sweeping `amount` of a turn. Between the
    // start, the end and the rectangle's corners the boundary is straight, so those points give
    // exact triangles from the centre.
    const glm::vec2 centre = r.center();
    const float startAngles[4] = {-kPi / 2.0f, 0.0f, kPi / 2.0f, kPi};  // bottom, right, top, left
    const float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float sweep = amount * 2.0f * kPi;
    std::vector<float> steps = {0.0f, sweep};
    const glm::vec2 corners[4] = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
    for (const glm::vec2& k : corners) {
        // The corner's angle from the start, measured in the fill direction and wrapped into one
        // turn. Clockwise from the bottom of a square, the bottom left corner lies at -135
        // degrees: minus -90 gives -45, times -1 gives 45.
        const glm::vec2 d = k - centre;
        float a = (std::atan2(d.y, d.x) - start) * dir;
        a = std::fmod(a, 2.0f * kPi);
        if (a < 0.0f) a += 2.0f * kPi;
        if (a > 0.0f && a < sweep) steps.push_back(a);
    }
    // Each triangle joins two neighbouring steps, so they must be in order. A quarter fill of a
    // square has steps at 0, 45 and 90 degrees and makes two triangles.
    std::sort(steps.begin(), steps.end());
    auto boundary = [&](float t) {
        const float angle = start + dir * t;
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        const glm::vec2 half = r.size() * 0.5f;
        // The ray ends at whichever side it meets first; 1e30 rules out a side it runs parallel to
        // and avoids dividing by nearly zero.
        const float sx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float sy = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(sx, sy);
    };
    const UiVertex centreVertex{rt->LocalToCanvas(centre), uvAt(centre), c};
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const glm::vec2 a = boundary(steps[i]), b = boundary(steps[i + 1]);
        ctx.list->AddTriangle(centreVertex, {rt->LocalToCanvas(a), uvAt(a), c}, {rt->LocalToCanvas(b), uvAt(b), c});
    }
}

}  // namespace engine
