#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Lays children out top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<VerticalLayoutGroup>& type);
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
