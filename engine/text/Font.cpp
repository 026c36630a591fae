/*
 * Loads one face of a font file into both FreeType and HarfBuzz, then answers coverage, metric and
 * rendering queries from the pair. Open does all the setup and returns either a complete object or
 * null, so HasGlyph and Rasterize use their handles without checking them. Metrics stay in font
 * units and are scaled on request. Rasterize instead changes state on the FreeType face: its
 * current pixel size and its single glyph slot.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// One FreeType library for the process. It is never released: faces may outlive any owner we
// could pick, and the operating system reclaims it at exit.
FT_Library Library() {
    // The lambda runs once, on the first call. A failed start is kept as null, so the error is
    // logged once and Open and FaceCount then give up at once.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            Log::Error("text: FreeType could not be initialised");
            return static_cast<FT_Library>(nullptr);
        }
        return lib;
    }();
    return library;
}

}  // namespace

std::unique_ptr<Font> Font::Open(const std::string& path, int faceIndex) {
    FT_Library lib = Library();
    if (lib == nullptr || faceIndex < 0) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), faceIndex, &face) != 0) return nullptr;
    // Rasterize is asked for arbitrary pixel sizes, which a face holding only fixed bitmaps cannot
    // supply.
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    // HarfBuzz reads the file separately from FreeType. No Font owns the FreeType face yet, so an
    // early return here has to release it by hand.
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (blob == nullptr) {
        FT_Done_Face(face);
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->_path = path;
    font->_faceIndex = faceIndex;
    font->_ftFace = face;
    font->_hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    hb_blob_destroy(blob);  // the face keeps its own reference
    font->_hbFont = hb_font_create(font->_hbFace);
    // The floor of 1 keeps the metric methods from dividing by zero. Using the same number as the
    // scale makes HarfBuzz report font units: an advance of 500 in a 1000-unit face at size 16 is
    // 500 * 16 / 1000 = 8 pixels.
    font->_unitsPerEm = static_cast<int>(std::max(1u, hb_face_get_upem(font->_hbFace)));
    hb_font_set_scale(font->_hbFont, font->_unitsPerEm, font->_unitsPerEm);

    hb_font_extents_t extents{};
    hb_font_get_h_extents(font->_hbFont, &extents);
    font->_ascender = static_cast<int>(extents.ascender);
    // HarfBuzz reports depths below the baseline as negative. The sign is flipped, so -250 is
    // stored as 250 and LineHeight can simply add the three values.
    font->_descender = static_cast<int>(-extents.descender);
    font->_lineGap = static_cast<int>(extents.line_gap);
    if (font->_ascender <= 0 && font->_descender <= 0) {
        // A face without usable vertical metrics still needs a line box; one em is the usual guess.
        font->_ascender = font->_unitsPerEm * 4 / 5;
        font->_descender = font->_unitsPerEm / 5;
    }
    return font;
}

int Font::FaceCount(const std::string& path) {
    FT_Library lib = Library();
    if (lib == nullptr) return 0;
    FT_Face face = nullptr;
    // Face index -1 only reads the number of faces.
    if (FT_New_Face(lib, path.c_str(), -1, &face) != 0) return 0;
    const int count = static_cast<int>(face->num_faces);
    FT_Done_Face(face);
    return count;
}

Font::~Font() {
    if (_hbFont != nullptr) hb_font_destroy(_hbFont);
    if (_hbFace != nullptr) hb_face_destroy(_hbFace);
    if (_ftFace != nullptr) FT_Done_Face(_ftFace);
}

std::string Font::FamilyName() const {
    // FreeType leaves the name null when the face has none, and a std::string must not be built
    // from null.
    return _ftFace != nullptr && _ftFace->family_name != nullptr ? _ftFace->family_name : "";
}

bool Font::HasGlyph(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_hbFont, codePoint, &glyph) && glyph != 0;
}

float Font::Ascender(float size) const { return static_cast<float>(_ascender) * size / static_cast<float>(_unitsPerEm); }

float Font::Descender(float size) const {
    return static_cast<float>(_descender) * size / static_cast<float>(_unitsPerEm);
}

float Font::LineHeight(float size) const {
    return static_cast<float>(_ascender + _descender + _lineGap) * size / static_cast<float>(_unitsPerEm);
}

// The output is cleared first and filled only after the last check, so false leaves an empty
// bitmap. A blank glyph such as a space can still return true with no pixels.
bool Font::Rasterize(std::uint32_t glyph, int pixelSize, GlyphBitmap& out) const {
    out = GlyphBitmap{};
    if (pixelSize <= 0 || pixelSize > 1024) return false;
    // The face keeps its size between calls, so it is set only when it changes. The cached value
    // is updated after success only, so a failed size is tried again next time.
    if (_ftPixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(_ftFace, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        _ftPixelSize = pixelSize;
    }
    // Light hinting only snaps vertically, so horizontal advances stay those HarfBuzz measured.
    if (FT_Load_Glyph(_ftFace, glyph, FT_LOAD_TARGET_LIGHT) != 0) return false;
    if (FT_Render_Glyph(_ftFace->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = _ftFace->glyph->bitmap;
    // Rendered grey glyphs always flow downwards; anything else is a format we do not read.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0) return false;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = _ftFace->glyph->bitmap_left;
    out.top = _ftFace->glyph->bitmap_top;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        // FreeType rows may be padded, so pitch can exceed width and each row is copied
        // separately. The output is packed: pixel (x, y) is at y * width + x.
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::memcpy(out.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(out.width), src,
                    static_cast<std::size_t>(out.width));
    }
    return true;
}

}  // namespace engine
