#pragma once
#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Clips the children of its object to the object's rectangle, for drawing and for pointer events.
/// The object's own graphic shows unless `showMaskGraphic` is off (it still takes pointer events,
/// so a hidden mask can still be scrolled). Clipping is by rectangle: a mask sprite's shape is not
/// used as a stencil.
class Mask : public Component {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<Mask>& type);
    bool showMaskGraphic = true;
};

}  // namespace engine
