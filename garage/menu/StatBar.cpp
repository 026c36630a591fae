/*
 * Draws three values as x scales against one shared maximum: with an allMax of 300, a current of
 * 150, a next of 180 and a max of 240 give widths of 0.5, 0.6 and 0.8.
 */
#include "garage/menu/StatBar.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace {

// Only x changes; y and z are written back as read.
void SetWidth(engine::RectTransform* bar, float width) {
    if (!bar) return;
    engine::Transform* t = bar->transform();
    const engine::Vector3 scale = t->localScale();
    t->SetLocalScale({width, scale.y, scale.z});
}

}  // namespace

void StatBar::Reflect(engine::TypeBuilder<StatBar>& type) {
    type.Field("_max", &StatBar::_max).Field("_next", &StatBar::_next).Field("_current", &StatBar::_current);
}

void StatBar::SetValues(float current, float next, float max, float allMax) {
    const float scale = allMax > 0.0f ? 1.0f / allMax : 0.0f;
    SetWidth(_current.Get(), current * scale);
    SetWidth(_next.Get(), next * scale);
    SetWidth(_max.Get(), max * scale);
}
