#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The menu camera's blocking objects, shown while the car preview must not be seen through.
class CameraMenu : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CameraMenu>& type);
    /// Shows or hides the blocks.
    void activeBlocks(bool active);

    engine::Ref<engine::GameObject> _blocks;
};
