#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

/// An endless ticker of two copies of one canvas text: both move right by `ScrollSpeed` units a
/// second; the one that has gone past the text's width starts again where the copy began.
class ScrollTextInMask : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ScrollTextInMask>& type);

    engine::Ref<engine::Text> TextComponent;
    engine::Ref<engine::Text> TextAux;
    float ScrollSpeed = 3.0f;

protected:
    void Start() override;
    void Update() override;

private:
    float scrollPosition = 0.0f;
    float auxPosition = 0.0f;
    float width = 0.0f;
    float StartPosition = 0.0f;
};
