/*
 * Lays out a canvas tree and keeps the result as a flat list of entries that drawing and hit
 * testing both read. Layout fixes the scale and, for screen canvases, the root rectangle; Visit
 * then walks the tree depth first, placing each rectangle and appending its graphics with the
 * alpha, clip and raycast state inherited from above. BuildDrawList reads the list forwards and
 * Raycast backwards, so what is drawn last is hit first. Both work from the last Layout, so
 * changes to the tree need a new one before they show.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Canvases stand here in the order they were enabled, which is what decides between equal sorting
// orders in the stable sort.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// World-space and camera canvases share rank 0, so between those two kinds sortingOrder alone
// decides.
int KindOrder(Canvas::RenderMode mode) { return mode == Canvas::RenderMode::ScreenSpaceOverlay ? 1 : 0; }

}  // namespace

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Registry())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (KindOrder(a->renderMode) != KindOrder(b->renderMode)) return KindOrder(a->renderMode) < KindOrder(b->renderMode);
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

void Canvas::OnEnable() {
    RectTransform::Of(gameObject());
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
    // A Canvas component that is switched off does not count as a parent, so disabling an outer
    // canvas turns the nested one into a root.
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (Canvas* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::Layout(glm::vec2 screenSize, float unscaledDelta) {
    RectTransform* root = RectTransform::Of(gameObject());
    _screenSize = screenSize;
    _entries.clear();
    UiRect rootRect;
    if (renderMode == RenderMode::WorldSpace) {
        _scaleFactor = 1.0f;
    } else {
        const CanvasScaler* scaler = GetComponent<CanvasScaler>();
        _scaleFactor = (scaler && scaler->enabled()) ? scaler->ScaleFor(screenSize) : 1.0f;
        // Negative screen sizes count as 0. A 1920 x 1080 screen at factor 2 gives a canvas of 960
        // x 540 units.
        const glm::vec2 size = glm::max(screenSize, glm::vec2(0.0f)) / _scaleFactor;
        rootRect = UiRect{0.0f, 0.0f, size.x, size.y};
        // A screen canvas is the screen: its rectangle is driven, whatever the template says.
        root->anchorMin = root->anchorMax = glm::vec2(0.0f);
        root->sizeDelta = size;
        // With both anchors in the corner, the position is where the pivot sits: a 960 x 540
        // canvas with a centred pivot goes to (480, 270), which puts its lower left at (0, 0).
        root->anchoredPosition = size * root->pivot;
    }
    Visit(*root, nullptr, rootRect, BranchState{}, unscaledDelta);
}

// `state` is passed by value, so what a group or mask changes here reaches the children but not
// the siblings.
void Canvas::Visit(RectTransform& rt, const RectTransform* parent, const UiRect& rootRect, BranchState state,
                   float unscaledDelta) {
    const RectTransform::Parts& parts = rt.parts();
    // The fitter can change the size, so it runs before the final Place; the group arranges the
    // children before the loop below visits them.
    if (parts.fitter && parts.fitter->enabled()) parts.fitter->Fit(rt);
    rt.Place(parent, rootRect);
    if (parts.group && parts.group->enabled()) parts.group->Arrange(rt);

    for (CanvasGroup* g : parts.canvasGroups) {
        if (!g->enabled()) continue;
        // An ignoring group replaces the inherited state instead of combining with it: under a
        // parent alpha of 0.5, a group alpha of 0.8 gives 0.8, not 0.4.
        if (g->ignoreParentGroups) {
            state.alpha = g->alpha;
            state.blocksRaycasts = g->blocksRaycasts;
        } else {
            state.alpha *= g->alpha;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        }
    }
    const Mask* mask = parts.mask;
    const bool masks = (mask && mask->enabled()) || (parts.rectMask && parts.rectMask->enabled());
    for (Graphic* g : parts.graphics) {
        if (!g->enabled()) continue;
        g->AdvanceFade(unscaledDelta);
        g->OnRectPlaced();
        Entry e;
        e.graphic = g;
        e.tint = Color{1.0f, 1.0f, 1.0f, glm::clamp(state.alpha, 0.0f, 1.0f)};
        e.clipped = state.clipped;
        e.clip = state.clip;
        e.blocksRaycasts = state.blocksRaycasts;
        e.drawn = !(mask && mask->enabled() && !mask->showMaskGraphic);
        _entries.push_back(std::move(e));
    }
    // The clip narrows after this object's own graphics are listed, so a mask cuts its children
    // but not itself. Nested masks intersect.
    if (masks) {
        state.clip = state.clipped ? state.clip.Intersect(rt.canvasRect()) : rt.canvasRect();
        state.clipped = true;
    }
    Transform* t = rt.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        // A child without a RectTransform ends the walk there, so this canvas lists nothing below
        // it.
        if (auto* crt = child->GetComponent<RectTransform>()) Visit(*crt, &rt, rootRect, state, unscaledDelta);
    }
}

glm::mat4 Canvas::CanvasToWorld() const { return transform()->localToWorldMatrix(); }

bool Canvas::ScreenToCanvas(glm::vec2 screenPoint, glm::vec2& canvasPoint) const {
    if (renderMode != RenderMode::WorldSpace) {
        canvasPoint = screenPoint / _scaleFactor;
        return true;
    }
    const CameraView* camera = worldCamera;
    if (!camera && RenderSystem::Current()) camera = RenderSystem::Current()->MainCamera();
    if (!camera) return false;
    const Ray ray = camera->projection.ScreenPointToRay(screenPoint);
    const glm::mat4 m = CanvasToWorld();
    const glm::vec3 origin(m[3]);
    const glm::vec3 normal = glm::normalize(glm::vec3(m[2]));
    const float denom = glm::dot(ray.direction, normal);
    if (std::abs(denom) < 1e-6f) return false;
    // Distance along the ray to the canvas plane, through the object's position with its local z
    // axis as normal. The check above keeps a ray parallel to the plane from dividing by almost
    // zero.
    const float t = glm::dot(origin - ray.origin, normal) / denom;
    // The negated test rejects a NaN as well as a plane behind the start of the ray.
    if (!(t >= 0.0f)) return false;
    const glm::vec4 local = glm::inverse(m) * glm::vec4(ray.GetPoint(t), 1.0f);
    canvasPoint = glm::vec2(local);
    return true;
}

void Canvas::Raycast(glm::vec2 screenPoint, std::vector<Graphic*>& hits) const {
    glm::vec2 p;
    if (!ScreenToCanvas(screenPoint, p)) return;
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        // A graphic may have been destroyed or switched off since the last Layout, so both are
        // checked again here.
        Graphic* g = it->graphic.Get();
        if (!g || !it->blocksRaycasts || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
        if (it->clipped && !it->clip.Contains(p)) continue;
        if (g->Raycast(p)) hits.push_back(g);
    }
}

void Canvas::BuildDrawList(UiDrawList& list, GlyphAtlas* atlas) const {
    list.Clear();
    list.canvas = this;
    list.atlas = atlas;
    list.scaleFactor = _scaleFactor;
    for (const Entry& e : _entries) {
        const Graphic* g = e.graphic.Get();
        if (!g || !e.drawn || !g->isActiveAndEnabled()) continue;
        GraphicContext ctx;
        ctx.list = &list;
        ctx.tint = Tinted(e.tint, g->transitionTint());
        ctx.clipped = e.clipped;
        ctx.clip = e.clip;
        ctx.scaleFactor = _scaleFactor;
        g->Populate(ctx);
    }
}

}  // namespace engine
