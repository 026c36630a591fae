#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Lays children out left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<HorizontalLayoutGroup>& type);
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine
