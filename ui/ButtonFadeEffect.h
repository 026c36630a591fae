#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

/// A blinking sprite: its alpha runs down from 1 to 0 (or up from 0 to 1) over `_maxTime` real
/// seconds, then the other way, for ever.
class ButtonFadeEffect : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ButtonFadeEffect>& type);

    float _maxTime = 1.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    float _time = 0.0f;
    bool _hide = false;
    engine::Ref<engine::SpriteRenderer> _renderer;
};
