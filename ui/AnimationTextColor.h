#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
template <class T> class TypeBuilder;
}  // namespace engine

/// Gives its 3D text the colour `TextColor` every frame (an animation clip animates `TextColor`).
class AnimationTextColor : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AnimationTextColor>& type);

    engine::Color TextColor = engine::Color::White();

protected:
    void Update() override;

private:
    engine::Ref<engine::TextMesh> _text;
};
