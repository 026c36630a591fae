#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Two events a list item's glow offers its listeners; it raises neither itself.
class ItemPosGlow : public engine::Component {
public:
    using ItemPosGlowEvent = engine::UiEvent<>;
    static void Reflect(engine::TypeBuilder<ItemPosGlow>& type);

    ItemPosGlowEvent OnDeselect;
    ItemPosGlowEvent OnValueChange;
};
