/*
 * Finds font files on disk, gives each an id and chooses which one draws a code point. The
 * constructor fills the table of families and weights; later registrations only append, so an id,
 * being an index into _entries, stays valid for the registry's life. Get opens a file on first use
 * and remembers a failure. FontFor tests glyphs through Get, so one fallback search may open
 * several files.
 */
#include "engine/text/FontRegistry.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct FamilyFile {
    FontFamily family;
    FontWeight weight;
    const char* name;        // registry name
    const char* files[2];    // candidates in order of preference (file names in the search folders)
    const char* faceFamily;  // for collections: the face's family name, else null
};

// Noto first for its coverage and matching design; DejaVu where Noto is missing. The CJK
// collection holds one face per region; the region decides the Han glyph forms.
constexpr FamilyFile kFamilyFiles[] = {
    {FontFamily::Latin, FontWeight::Regular, "Latin", {"NotoSans-Regular.ttf", "DejaVuSans.ttf"}, nullptr},
    {FontFamily::Latin, FontWeight::Bold, "Latin-Bold", {"NotoSans-Bold.ttf", "DejaVuSans-Bold.ttf"}, nullptr},
    {FontFamily::Arabic, FontWeight::Regular, "Arabic", {"NotoSansArabic-Regular.ttf", "NotoNaskhArabic-Regular.ttf"}, nullptr},
    {FontFamily::Arabic, FontWeight::Bold, "Arabic-Bold", {"NotoSansArabic-Bold.ttf", "NotoNaskhArabic-Bold.ttf"}, nullptr},
    {FontFamily::Devanagari, FontWeight::Regular, "Devanagari", {"NotoSansDevanagari-Regular.ttf", nullptr}, nullptr},
    {FontFamily::Devanagari, FontWeight::Bold, "Devanagari-Bold", {"NotoSansDevanagari-Bold.ttf", nullptr}, nullptr},
    {FontFamily::Thai, FontWeight::Regular, "Thai", {"NotoSansThai-Regular.ttf", "NotoLoopedThai-Regular.ttf"}, nullptr},
    {FontFamily::Thai, FontWeight::Bold, "Thai-Bold", {"NotoSansThai-Bold.ttf", "NotoLoopedThai-Bold.ttf"}, nullptr},
    {FontFamily::Japanese, FontWeight::Regular, "Japanese", {"NotoSansCJK-Regular.ttc", nullptr}, "Noto Sans CJK JP"},
    {FontFamily::Japanese, FontWeight::Bold, "Japanese-Bold", {"NotoSansCJK-Bold.ttc", nullptr}, "Noto Sans CJK JP"},
    {FontFamily::Korean, FontWeight::Regular, "Korean", {"NotoSansCJK-Regular.ttc", nullptr}, "Noto Sans CJK KR"},
    {FontFamily::Korean, FontWeight::Bold, "Korean-Bold", {"NotoSansCJK-Bold.ttc", nullptr}, "Noto Sans CJK KR"},
    {FontFamily::Chinese, FontWeight::Regular, "Chinese", {"NotoSansCJK-Regular.ttc", nullptr}, "Noto Sans CJK SC"},
    {FontFamily::Chinese, FontWeight::Bold, "Chinese-Bold", {"NotoSansCJK-Bold.ttc", nullptr}, "Noto Sans CJK SC"},
    {FontFamily::Symbols, FontWeight::Regular, "Symbols", {"DejaVuSans.ttf", nullptr}, nullptr},
    {FontFamily::Symbols, FontWeight::Bold, "Symbols-Bold", {"DejaVuSans-Bold.ttf", nullptr}, nullptr},
};

// Order in which the other families are tried for a code point the wanted family lacks.
constexpr FontFamily kFallbackOrder[] = {FontFamily::Latin,      FontFamily::Symbols,  FontFamily::Arabic,
                                         FontFamily::Devanagari, FontFamily::Thai,     FontFamily::Japanese,
                                         FontFamily::Korean,     FontFamily::Chinese};

// Face index of the face named `family` in a collection; 0 when none matches.
int FaceNamed(const std::string& path, const char* family) {
    // Each face up to the match is opened just to read its family name. An unreadable file counts
    // 0 faces, so the loop is skipped and the result is face 0.
    const int count = Font::FaceCount(path);
    for (int i = 0; i < count; ++i) {
        auto font = Font::Open(path, i);
        if (font && font->FamilyName() == family) return i;
    }
    return 0;
}

// Name returns a reference, so its answer for an unknown id must be a string that outlives the
// call.
const std::string kEmpty;

constexpr const char* kIconFontFile = "forkawesome-webfont.ttf";

}  // namespace

std::vector<std::string> FontRegistry::DefaultSearchDirs() {
    return {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto", "/usr/share/fonts/truetype/dejavu",
            "/usr/share/fonts/truetype/fork-awesome"};
}

// The table starts out zeroed, and 0 is a valid id. Each slot must become kNoFont before the
// search, or a family that was not found would point at the first font registered.
FontRegistry::FontRegistry(std::vector<std::string> searchDirs) : _searchDirs(std::move(searchDirs)) {
    for (auto& weights : _family) weights.fill(kNoFont);
    FindFamilyFiles();
}

FontRegistry::~FontRegistry() = default;

FontRegistry& FontRegistry::Shared() {
    static FontRegistry registry;
    return registry;
}

void FontRegistry::FindFamilyFiles() {
    // Collections are scanned for their face once per file, not once per family.
    std::unordered_map<std::string, int> faceCache;
    for (const FamilyFile& entry : kFamilyFiles) {
        std::string found;
        // File names form the outer loop and folders the inner one, so preference beats folder
        // order: NotoSans-Regular.ttf in the last folder wins over DejaVuSans.ttf in the first.
        for (const char* file : entry.files) {
            if (file == nullptr) continue;
            for (const std::string& dir : _searchDirs) {
                // With an error code passed in, a missing or unreadable folder makes the test
                // false instead of throwing.
                std::error_code ec;
                const std::filesystem::path candidate = std::filesystem::path(dir) / file;
                if (std::filesystem::is_regular_file(candidate, ec)) {
                    found = candidate.string();
                    break;
                }
            }
            if (!found.empty()) break;
        }
        if (found.empty()) continue;
        int face = 0;
        if (entry.faceFamily != nullptr) {
            const std::string key = found + '\n' + entry.faceFamily;
            auto it = faceCache.find(key);
            face = it != faceCache.end() ? it->second : (faceCache[key] = FaceNamed(found, entry.faceFamily));
        }
        // The enum values serve as indexes, with Regular 0 and Bold 1, so the "Latin-Bold" row
        // fills _family[0][1]. Reordering either enum changes the table layout, and the bold
        // fallback below relies on those two positions.
        _family[static_cast<std::size_t>(entry.family)][static_cast<std::size_t>(entry.weight)] =
            AddEntry(entry.name, found, face);
    }
    // A family without a bold file draws bold text with its regular face.
    for (auto& weights : _family) {
        // When the regular file is missing too, this copies kNoFont and the family stays absent.
        if (weights[1] == kNoFont) weights[1] = weights[0];
    }
    // The icon font is named, not a family: only texts that ask for it draw its pictures.
    for (const std::string& dir : _searchDirs) {
        std::error_code ec;
        const std::filesystem::path candidate = std::filesystem::path(dir) / kIconFontFile;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            // No _family slot is set here, so FontFor's fallback never reaches this font by
            // itself; a caller has to pass its id as the preferred one.
            AddEntry(std::string(kIconFontName), candidate.string(), 0);
            break;
        }
    }
    // Other missing families are not logged; their slots just stay kNoFont.
    if (_family[static_cast<std::size_t>(FontFamily::Latin)][0] == kNoFont) {
        Log::Warning("text: no Latin font found (install fonts-noto-core or fonts-dejavu-core)");
    }
}

// The id is the entry count before the append, so the first font gets 0. The name goes into the
// map before it is moved into the entry; the other order would index an empty string.
FontId FontRegistry::AddEntry(std::string name, std::string path, int faceIndex) {
    const FontId id = static_cast<FontId>(_entries.size());
    _byName.emplace(name, id);
    _entries.push_back(Entry{std::move(name), std::move(path), faceIndex, nullptr, false});
    return id;
}

// For a name already taken, the new path and face index are ignored. That includes names the
// constructor registered, such as "Latin" when its file was found.
FontId FontRegistry::RegisterFile(std::string name, std::string path, int faceIndex) {
    if (auto it = _byName.find(name); it != _byName.end()) return it->second;
    return AddEntry(std::move(name), std::move(path), faceIndex);
}

FontId FontRegistry::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? kNoFont : it->second;
}

FontId FontRegistry::FamilyFont(FontFamily family, FontWeight weight) const {
    // Count is not a family, and using it as an index would read past the table.
    if (family >= FontFamily::Count) return kNoFont;
    return _family[static_cast<std::size_t>(family)][static_cast<std::size_t>(weight)];
}

// The returned pointer stays valid when more fonts are registered: growing _entries moves the
// owning pointers, not the Font objects. The registry keeps ownership.
const Font* FontRegistry::Get(FontId id) {
    if (id < 0 || static_cast<std::size_t>(id) >= _entries.size()) return nullptr;
    Entry& entry = _entries[static_cast<std::size_t>(id)];
    // The failed flag stops a bad file from being reopened and logged on every lookup. It is never
    // reset, so a file that appears later under the same entry is not picked up.
    if (!entry.font && !entry.failed) {
        entry.font = Font::Open(entry.path, entry.faceIndex);
        if (!entry.font) {
            entry.failed = true;
            Log::Warning("text: cannot open font '" + entry.name + "' at " + entry.path);
        }
    }
    return entry.font.get();
}

// The reference points into _entries, so do not hold it across a RegisterFile call, which may move
// the entries.
const std::string& FontRegistry::Name(FontId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= _entries.size()) return kEmpty;
    return _entries[static_cast<std::size_t>(id)].name;
}

FontId FontRegistry::FontFor(char32_t codePoint, FontFamily family, FontId preferred, FontWeight weight) {
    // An id of kNoFont, or a font that cannot be opened, counts as lacking the glyph, so callers
    // may pass kNoFont as preferred.
    auto has = [&](FontId id) {
        const Font* font = Get(id);
        return font != nullptr && font->HasGlyph(codePoint);
    };
    if (has(preferred)) return preferred;
    const FontId own = FamilyFont(family, weight);
    if (own != preferred && has(own)) return own;
    // Fonts already tested are skipped by id. For a Thai letter requested with the Latin family,
    // Latin is skipped, then Symbols, Arabic and Devanagari are tried before Thai; the first with
    // the glyph wins.
    for (FontFamily other : kFallbackOrder) {
        const FontId id = FamilyFont(other, weight);
        if (id != own && id != preferred && has(id)) return id;
    }
    // Nobody has it: keep the run in the font it would have used so .notdef shows in place.
    if (Get(preferred) != nullptr) return preferred;
    if (Get(own) != nullptr) return own;
    // Reached only when neither the preferred nor the family font opens; any family font that
    // opens will do, even without the glyph.
    for (FontFamily other : kFallbackOrder) {
        if (Get(FamilyFont(other, weight)) != nullptr) return FamilyFont(other, weight);
    }
    return kNoFont;
}

}  // namespace engine
