#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct hb_font_t;
struct hb_face_t;
struct FT_FaceRec_;

namespace engine {

/// A glyph's coverage bitmap (one byte per pixel, 0 = empty, 255 = full), rows top to bottom.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// Pixels from the pen position to the bitmap's left edge.
    int left = 0;
    /// Pixels from the baseline up to the bitmap's top edge.
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

/// One font face: HarfBuzz for shaping and metrics (unhinted, in font units scaled to any size)
/// and FreeType for rasterising glyphs at a pixel size. Main thread only.
class Font {
public:
    /// Opens face `faceIndex` of a font file; null when the file is missing or not a font.
    static std::unique_ptr<Font> Open(const std::string& path, int faceIndex = 0);
    /// Number of faces in a font file (a .ttc holds several); 0 when it cannot be read.
    static int FaceCount(const std::string& path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return _path; }
    int FaceIndex() const { return _faceIndex; }
    /// The family name stored in the face ("Noto Sans CJK JP").
    std::string FamilyName() const;

    /// True when the face maps the code point to a real glyph (not .notdef).
    bool HasGlyph(char32_t codePoint) const;
    int UnitsPerEm() const { return _unitsPerEm; }
    /// Pixels above the baseline at `size` pixels per em.
    float Ascender(float size) const;
    /// Pixels below the baseline at `size` (positive).
    float Descender(float size) const;
    /// Distance between two baselines at `size`: ascender + descender + line gap.
    float LineHeight(float size) const;

    /// The HarfBuzz font, scaled to font units (multiply positions by size / UnitsPerEm()).
    hb_font_t* ShapingFont() const { return _hbFont; }

    /// Renders glyph `glyph` at `pixelSize`; false when the glyph cannot be rendered.
    bool Rasterize(std::uint32_t glyph, int pixelSize, GlyphBitmap& out) const;

private:
    Font() = default;

    std::string _path;
    int _faceIndex = 0;
    int _unitsPerEm = 1000;
    int _ascender = 0;
    int _descender = 0;
    int _lineGap = 0;
    hb_face_t* _hbFace = nullptr;
    hb_font_t* _hbFont = nullptr;
    FT_FaceRec_* _ftFace = nullptr;
    mutable int _ftPixelSize = 0;
};

}  // namespace engine
