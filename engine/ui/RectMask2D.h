#pragma once
#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Clips the children of its object to the object's rectangle, without needing a graphic of its own
/// (the usual mask of scroll views).
class RectMask2D : public Component {
public:
    static void Reflect(TypeBuilder<RectMask2D>& type);
};

}  // namespace engine
