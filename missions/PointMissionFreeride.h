#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A mission marker that fades in: every picture under it starts clear and comes up over two
/// seconds of real time, half a second after the marker appears.
class PointMissionFreeride : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PointMissionFreeride>& type);

    engine::Color col = engine::Color::White();

protected:
    void Start() override;

private:
    engine::Routine FadeIn();
};
