#include "ui/WorldTextLabel.h"

WorldTextLabel::WorldTextLabel(engine::FontRegistry& fonts, engine::TextMeasurer& measurer)
    : _fonts(fonts), _measurer(measurer) {}

void WorldTextLabel::SetFont(const LanguageFont& font) {
    settings.style.font = _fonts.RegisterFile(font.name, font.path, font.faceIndex);
}

float WorldTextLabel::MeasureLineWidth(std::string_view line) const {
    // Glyphs are shaped at the raster size; the world size is characterSize metres per em.
    const float pixelsPerEm = static_cast<float>(settings.fontSize > 0 ? settings.fontSize : 1);
    const float pixels = _measurer.Measure(line, pixelsPerEm, settings.style).width;
    return pixels / pixelsPerEm * settings.characterSize * scale.x;
}
