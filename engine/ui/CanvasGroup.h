#pragma once
#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Fades and switches a whole branch of the interface at once: its alpha multiplies every graphic
/// below, `interactable` off disables every selectable below, `blocksRaycasts` off lets pointer
/// events pass through to whatever lies behind.
class CanvasGroup final : public Component {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<CanvasGroup>& type);
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Stops the groups above from applying to this branch.
    bool ignoreParentGroups = false;
};

}  // namespace engine
