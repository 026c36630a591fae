#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A scene starter: opens the level selector "GuiLevelSelector" when it starts.
class CreateGui : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CreateGui>& type);

protected:
    void Start() override;
};
