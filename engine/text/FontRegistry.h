#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

/// Index of a font in a FontRegistry; kNoFont when none.
using FontId = int;
inline constexpr FontId kNoFont = -1;

/// The script families the game's 17 languages need; each has one font.
enum class FontFamily : std::uint8_t {
    Latin,       ///< Latin, Cyrillic, Greek (Noto Sans, else DejaVu Sans)
    Arabic,      ///< Noto Sans Arabic
    Devanagari,  ///< Hindi: Noto Sans Devanagari
    Thai,        ///< Noto Sans Thai
    Japanese,    ///< Noto Sans CJK JP (kana and Japanese Han forms)
    Korean,      ///< Noto Sans CJK KR (Hangul)
    Chinese,     ///< Noto Sans CJK SC (simplified Han forms)
    Symbols,     ///< DejaVu Sans: the wide-coverage last resort
    Count
};

/// The name the icon font (Debian's fonts-fork-awesome) is registered under when it is installed:
/// a text with this font draws its private-use code points as icons that scale and tint like text.
inline constexpr std::string_view kIconFontName = "Icons";

/// Font weight of a family.
enum class FontWeight : std::uint8_t { Regular, Bold };

/// Finds the system fonts by path, opens each lazily on first use, and picks a font per code point:
/// the caller's font when it has the glyph, else the font of the code point's script family,
/// else the first family font that has it.
class FontRegistry {
public:
    /// Debian's font folders (Noto core, Noto CJK, DejaVu) under /usr/share/fonts.
    static std::vector<std::string> DefaultSearchDirs();

    /// Looks for the family fonts in `searchDirs` (files are only opened when first used).
    explicit FontRegistry(std::vector<std::string> searchDirs = DefaultSearchDirs());
    ~FontRegistry();
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    /// The process-wide registry over the default folders (created on first use, main thread).
    static FontRegistry& Shared();

    /// Registers a font file under a name (e.g. a font asset); opening happens on first use.
    /// Registering a name again returns its existing id.
    FontId RegisterFile(std::string name, std::string path, int faceIndex = 0);
    /// The id registered under `name`, or kNoFont.
    FontId Find(std::string_view name) const;
    /// The font of a script family, kNoFont when no file for it was found.
    FontId FamilyFont(FontFamily family, FontWeight weight = FontWeight::Regular) const;

    /// The opened font, or null when its file cannot be opened (logged once).
    const Font* Get(FontId id);
    /// The name a font was registered under ("" for an unknown id).
    const std::string& Name(FontId id) const;
    std::size_t Count() const { return _entries.size(); }

    /// The font that draws `codePoint`: `preferred` if it has the glyph, else the family font, else
    /// the first family font that has it; `preferred` (or the family font) when none has it, so the
    /// missing glyph still shows as a box. kNoFont only when no font can be opened at all.
    FontId FontFor(char32_t codePoint, FontFamily family, FontId preferred, FontWeight weight = FontWeight::Regular);

private:
    struct Entry {
        std::string name;
        std::string path;
        int faceIndex = 0;
        std::unique_ptr<Font> font;
        bool failed = false;
    };
    FontId AddEntry(std::string name, std::string path, int faceIndex);
    void FindFamilyFiles();

    std::vector<std::string> _searchDirs;
    std::vector<Entry> _entries;
    std::unordered_map<std::string, FontId> _byName;
    std::array<std::array<FontId, 2>, static_cast<std::size_t>(FontFamily::Count)> _family{};
};

}  // namespace engine
