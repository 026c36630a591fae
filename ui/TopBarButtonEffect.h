#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Graphic;
template <class T> class TypeBuilder;
}  // namespace engine

/// Press look of the in-game top bar's buttons: while pressed the button's own image darkens
/// behind its icon (its first child) and the icon grows by `sizeMultiplyer`; release clears the
/// image and gives the icon back its recorded scale.
class TopBarButtonEffect : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static void Reflect(engine::TypeBuilder<TopBarButtonEffect>& type);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    float sizeMultiplyer = 1.5f;

protected:
    void OnEnable() override;

private:
    bool _recorded = false;
    engine::Ref<engine::Graphic> _image;
    engine::Ref<engine::Transform> icon;
    engine::Vector3 iconScale{1.0f, 1.0f, 1.0f};
};
