#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A line through points (in the element's own units, relative to its pivot) with a thickness,
/// mitred at the corners: routes on the minimap, graphs. Pointer events hit within half the
/// thickness of the line.
class Polyline : public Graphic {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<Polyline>& type);
    std::vector<glm::vec2> points;
    float thickness = 2.0f;
    /// Joins the last point back to the first.
    bool closed = false;

    void Populate(GraphicContext& ctx) const override;
    bool Raycast(glm::vec2 canvasPoint) const override;
};

}  // namespace engine
