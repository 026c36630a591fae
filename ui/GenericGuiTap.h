#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A simple popup that closes when its button is tapped.
class GenericGuiTap : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GenericGuiTap>& type);
    /// Bound to the popup's button: closes it through the screen manager.
    void Close();

protected:
    void Start() override;
};
