/*
 * Sets the referenced label's font size to kFontSize once at start, skipping an unset reference.
 */
#include "ui/FontFix.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

void FontFix::Reflect(engine::TypeBuilder<FontFix>& type) { type.Field("text", &FontFix::text); }
CITYDRIVE_REGISTER_COMPONENT(FontFix)

void FontFix::Start() {
    if (engine::Text* label = text.Get()) label->fontSize = kFontSize;
}
