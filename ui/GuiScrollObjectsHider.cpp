/*
 * Compares the world positions of a list's rows and quads with a window spanned by two corner
 * objects, once per frame in LateUpdate. Rows are switched on or off as a whole, while the quads
 * in _RendererToMask are cut by numbers that Clip computes for their material. Without both
 * corners nothing is changed.
 */
#include "ui/GuiScrollObjectsHider.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void GuiScrollObjectsHider::Reflect(engine::TypeBuilder<GuiScrollObjectsHider>& type) {
    type.Field("_limitTopLeft", &GuiScrollObjectsHider::_limitTopLeft)
        .Field("_limitBottomRight", &GuiScrollObjectsHider::_limitBottomRight)
        .Field("_objectsToHiden", &GuiScrollObjectsHider::_objectsToHiden)
        .Field("_RendererToMask", &GuiScrollObjectsHider::_RendererToMask)
        .Field("_vertical", &GuiScrollObjectsHider::_vertical)
        .Field("_horizontal", &GuiScrollObjectsHider::_horizontal);
}
CITYDRIVE_REGISTER_COMPONENT(GuiScrollObjectsHider)

void GuiScrollObjectsHider::addObject(engine::GameObject* row) { _objectsToHiden.emplace_back(row); }

void GuiScrollObjectsHider::removeObject(engine::GameObject* row) {
    // Removes each entry that refers to the row, so a row added twice is gone after one call.
    // Passing null drops the entries whose object no longer exists.
    std::erase_if(_objectsToHiden, [row](const engine::Ref<engine::GameObject>& r) { return r.Get() == row; });
}

// With a window from 0 to 10, a quad centred at 0.2 reaches down to -0.3 and gives {0.3, 1}. One
// centred at 9.8 reaches up to 10.3 and gives {0, 0.7}. A quad fully inside gives {0, 1}.
glm::vec2 GuiScrollObjectsHider::Clip(float y, float bottom, float top) {
    const float below = y - 0.5f - bottom;
    const float above = y + 0.5f - top;
    return {below > 0.0f ? 0.0f : -below, above > 0.0f ? 1.0f - above : 1.0f};
}

void GuiScrollObjectsHider::LateUpdate() { Apply(); }

void GuiScrollObjectsHider::Apply() {
    const engine::GameObject* topLeft = _limitTopLeft.Get();
    const engine::GameObject* bottomRight = _limitBottomRight.Get();
    if (!topLeft || !bottomRight) return;
    const engine::Vector3 tl = topLeft->transform()->position();
    const engine::Vector3 br = bottomRight->transform()->position();
    // A row shows while it is inside the window on every axis that is applied. The window runs
    // from the top-left corner's x to the bottom-right corner's x, whichever way round they stand.
    const float left = std::min(tl.x, br.x);
    const float right = std::max(tl.x, br.x);
    if (_vertical || _horizontal) {
        for (const auto& row : _objectsToHiden) {
            engine::GameObject* go = row.Get();
            if (!go) continue;  // destroyed rows are skipped
            const engine::Vector3 p = go->transform()->position();
            // Tests the row's position, not its extent, and a row exactly on an edge counts as
            // outside. Unlike x, this needs the top-left corner to stand above the bottom-right
            // one.
            const bool inY = p.y > br.y && p.y < tl.y;
            const bool inX = p.x > left && p.x < right;
            go->SetActive((!_vertical || inY) && (!_horizontal || inX));
        }
    }
    // The quads are clipped in y alone, so a list that is just horizontal leaves their materials
    // untouched.
    if (!_vertical) return;
    for (const auto& renderer : _RendererToMask) {
        engine::MeshRenderer* quad = renderer.Get();
        if (!quad) continue;
        const glm::vec2 clip = Clip(quad->transform()->position().y, br.y, tl.y);
        engine::Material& material = quad->material();
        material.SetFloat("_OffsetY", clip.x);
        material.SetFloat("_Height", clip.y);
    }
}
