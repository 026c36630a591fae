#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

/// Forces one label to the size its layout was drawn for, whatever the language applied.
class FontFix : public engine::Component {
public:
    static constexpr int kFontSize = 15;
    static void Reflect(engine::TypeBuilder<FontFix>& type);

    engine::Ref<engine::Text> text;

protected:
    void Start() override;
};
