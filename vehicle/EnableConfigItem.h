#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

/// A yes/no choice of the popup (the gearbox items): a value, a highlight and a press handler.
class EnableConfigItem : public engine::Component, public engine::IPointerClickHandler {
public:
    static void Reflect(engine::TypeBuilder<EnableConfigItem>& type);

    engine::Ref<engine::GameObject> _highlight;
    bool value = false;
    std::function<void(EnableConfigItem&)> onPressed;

    void SetHighlighted(bool on);
    bool Highlighted() const { return _highlighted; }
    void Press() {
        if (onPressed) onPressed(*this);
    }
    void OnPointerClick(engine::PointerEventData&) override { Press(); }

private:
    bool _highlighted = false;
};
