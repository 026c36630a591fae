/*
 * Collects vertices, indices and draw commands for one canvas. SetState opens a command, and the
 * quads and triangles added after it extend that command's index range until the state changes.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/render/Texture.h"

namespace engine {

void UiDrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    _clipped = false;
}

void UiDrawList::SetState(std::shared_ptr<const Texture> texture, bool glyphs, bool clipped, const UiRect& clip) {
    if (!commands.empty()) {
        UiDrawCommand& last = commands.back();
        // The clip rectangle counts only when clipping is on, so unclipped runs merge whatever
        // `clip` holds.
        if (last.texture == texture && last.glyphs == glyphs && last.clipped == clipped && (!clipped || last.clip == clip))
            return;
        if (last.indexCount == 0) {
            // A command that drew nothing is dropped, so switching state twice in a row leaves no
            // empty command between.
            commands.pop_back();
        }
    }
    UiDrawCommand c;
    c.texture = std::move(texture);
    c.glyphs = glyphs;
    c.clipped = clipped;
    c.clip = clip;
    c.firstIndex = static_cast<std::uint32_t>(indices.size());
    commands.push_back(std::move(c));
    _clipped = clipped;
    _clip = clip;
}

void UiDrawList::AddIndices(std::uint32_t base, int count) {
    // Shapes added before any SetState are drawn plain white and unclipped.
    if (commands.empty()) SetState(nullptr, false, false, {});
    if (count == 6) {
        // Six indices mean a quad on four vertices: base 8 gives 8, 9, 10 and 8, 10, 11.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    } else {
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(count); ++i) indices.push_back(base + i);
    }
    commands.back().indexCount += static_cast<std::uint32_t>(count);
}

void UiDrawList::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const Color& color) {
    if (_clipped) {
        // The corners are sorted first so a flipped quad is tested properly. A partly visible quad
        // is kept whole.
        const UiRect visible = UiRect::MinMax(glm::min(min, max), glm::max(min, max)).Intersect(_clip);
        if (visible.width <= 0.0f || visible.height <= 0.0f) return;
    }
    const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    AddQuad(corners, uvs, color);
}

void UiDrawList::AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const Color& color) {
    // Returning before any vertex is pushed leaves the buffers untouched for invisible quads.
    if (color.a <= 0.0f) return;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
    AddIndices(base, 6);
}

void UiDrawList::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    AddIndices(base, 3);
}

}  // namespace engine
