/*
 * Records the button's image, icon and icon scale once, then changes them on press and restores
 * them on release.
 */
#include "ui/TopBarButtonEffect.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

void TopBarButtonEffect::Reflect(engine::TypeBuilder<TopBarButtonEffect>& type) {
    type.Field("sizeMultiplyer", &TopBarButtonEffect::sizeMultiplyer);
}
CITYDRIVE_REGISTER_COMPONENT(TopBarButtonEffect)

void TopBarButtonEffect::OnEnable() {
    // Recording again on a later enable could take an icon still enlarged by a press as the normal
    // size.
    if (_recorded) return;
    _recorded = true;
    _image = GetComponent<engine::Graphic>();
    if (transform()->childCount() > 0) {
        icon = transform()->GetChild(0);
        iconScale = icon->localScale();
    }
}

void TopBarButtonEffect::OnPointerDown(engine::PointerEventData&) {
    if (engine::Graphic* image = _image.Get()) image->color = {0.0f, 0.0f, 0.0f, 0.85f};
    // Each press multiplies the icon's current scale; only a release puts the recorded one back.
    if (engine::Transform* i = icon.Get()) i->SetLocalScale(i->localScale() * sizeMultiplyer);
}

void TopBarButtonEffect::OnPointerUp(engine::PointerEventData&) {
    if (engine::Graphic* image = _image.Get()) image->color = {0.0f, 0.0f, 0.0f, 0.0f};
    // Two presses without a release take a scale of 1 to 1.5 and then 2.25; one release sets it
    // back to 1.
    if (engine::Transform* i = icon.Get()) i->SetLocalScale(iconScale);
}
