/*
 * Fits a text label to the current language: its font, size, spacing and, on request, its words.
 * Awake finds the label and notes its font size, Start applies the language once, and
 * ChangeLanguage can be called again after each switch. It hands over to ApplyCanvas or Apply3D by
 * the kind of label; the 3D path also scales, wraps and reorders the text. Language and canvas
 * texts come from the registered ILanguageSource, 3D texts from Configuration. Because the base
 * size and original scale are remembered, repeated calls start from the same values. The codecs at
 * the top let templates store the settings as short arrays.
 */
#include "ui/LanguageText.h"

#include <array>
#include <cstdlib>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/Configuration.h"
#include "core/ILanguageSource.h"
#include "core/Utf8.h"
#include "ui/CanvasTextLabel.h"
#include "ui/TextMeshLabel.h"

namespace engine {

// A per-language setting as a [language, value] pair.
template <>
struct FieldCodec<LanguageSizeSetting> {
    // These specialisations have to stand before Reflect, whose Field calls use them for the
    // setting lists and the box.
    static constexpr FieldKind kKind = FieldKind::Vector2;
    static bool Read(LanguageSizeSetting& out, const nlohmann::json& v, DocumentReader& reader, std::string& error) {
        // The length is checked first because reading a missing element of a const JSON array is
        // undefined.
        if (!v.is_array() || v.size() != 2) return detail::Expect(false, "[language, value]", v, error);
        // The size is read only if the language was. When it fails, `out` already holds the new
        // language, so a caller must not use `out` after false.
        return FieldCodec<eLanguage>::Read(out._lang, v[0], reader, error) &&
               FieldCodec<float>::Read(out._characterSize, v[1], reader, error);
    }
    static nlohmann::json Write(const LanguageSizeSetting& v, DocumentWriter& writer) {
        return {FieldCodec<eLanguage>::Write(v._lang, writer), v._characterSize};
    }
};

// The fitting box as [x, y, width, height].
template <>
struct FieldCodec<LabelBox> {
    static constexpr FieldKind kKind = FieldKind::Vector4;
    static bool Read(LabelBox& out, const nlohmann::json& v, DocumentReader& reader, std::string& error) {
        // Read into a temporary, so `out` keeps its old box on failure. The third and fourth
        // numbers are width and height, not a second corner.
        Vector4 box;
        if (!FieldCodec<Vector4>::Read(box, v, reader, error)) return false;
        out = {box.x, box.y, box.z, box.w};
        return true;
    }
    static nlohmann::json Write(const LabelBox& v, DocumentWriter&) { return {v.x, v.y, v.width, v.height}; }
};

}  // namespace engine

namespace {

// Indexed by the numeric value of eLanguage, so the order must follow that enum.
constexpr std::array<const char*, 17> kMemberNames{"En", "Es", "Pt", "Ru", "It", "Fr", "De", "Ar", "Zh",
                                                   "Nl", "Hi", "Id", "Ja", "Ko", "Pl", "Th", "Tr"};

eLanguage CurrentLanguage() {
    const ILanguageSource* source = ILanguageSource::Current();
    // Without a registered source labels still work: they are laid out as English, and TextOf
    // gives the empty text.
    return source != nullptr ? source->CurrentLanguage() : eLanguage::En;
}

std::string TextOf(std::string_view key) {
    const ILanguageSource* source = ILanguageSource::Current();
    return source != nullptr ? source->Text(key) : std::string();
}

const char* MemberName(eLanguage language) {
    const auto index = static_cast<size_t>(language);
    // A negative value turns into a huge index in the cast and so also ends as "Max".
    return index < kMemberNames.size() ? kMemberNames[index] : "Max";
}

const LanguageSizeSetting* FirstFor(const std::vector<LanguageSizeSetting>& list, eLanguage language) {
    for (const LanguageSizeSetting& entry : list) {
        // The first entry wins when a language is listed twice. Null tells the caller that the
        // language has no setting of its own.
        if (entry._lang == language) return &entry;
    }
    return nullptr;
}

bool IsNotoScript(eLanguage language) {
    switch (language) {
        // Polish and Turkish are Latin but belong here for their many diacritics. Thai is left out
        // because its callers treat it separately.
        case eLanguage::Ar: case eLanguage::Zh: case eLanguage::Hi: case eLanguage::Ja:
        case eLanguage::Ko: case eLanguage::Pl: case eLanguage::Tr:
            return true;
        default:
            return false;
    }
}

// Upper case by the language's own rules: Turkish "i" becomes dotted "İ", not "I".
std::string ToUpper(const std::string& text, eLanguage language) {
    const char* locale = language == eLanguage::Tr ? "tr" : "en";
    std::string out;
    // The result can be longer than the input: German "straße" becomes "STRASSE".
    icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale(locale)).toUTF8String(out);
    return out;
}

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    // Starting with one piece means the result is never empty: empty text gives one empty piece,
    // and "a  b" split at spaces gives "a", "" and "b". Splitting by bytes does not cut a UTF-8
    // character, since an ASCII separator never occurs inside one.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back().push_back(c);
        }
    }
    return pieces;
}

}  // namespace

void LanguageText::Reflect(engine::TypeBuilder<LanguageText>& type) {
    type.Field("_id", &LanguageText::_id)
        .Field("_setTextOnStart", &LanguageText::_setTextOnStart)
        .Field("_updateOnPause", &LanguageText::_updateOnPause)
        .Field("_keepOwnFont", &LanguageText::_keepOwnFont)
        .Field("_twoLines", &LanguageText::_twoLines)
        .Field("_languageSetting", &LanguageText::_languageSetting)
        .Field("_LanguageLineSpacing", &LanguageText::_LanguageLineSpacing)
        .Field("_isDefaultSetFont", &LanguageText::_isDefaultSetFont)
        .Field("_isToUpper", &LanguageText::_isToUpper)
        .Field("_charDivision", &LanguageText::_charDivision)
        .Field("_charDivisionTh", &LanguageText::_charDivisionTh)
        .Field("_rusianTextSizeFactor", &LanguageText::_rusianTextSizeFactor)
        .Field("_germanTextSizeFactor", &LanguageText::_germanTextSizeFactor)
        .Field("_italianTextSizeFactor", &LanguageText::_italianTextSizeFactor)
        .Field("_notoTextSizeFactor", &LanguageText::_notoTextSizeFactor)
        .Field("enableRect3D", &LanguageText::enableRect3D)
        .Field("_rectMesh3D", &LanguageText::_rectMesh3D);
}

LanguageText::LanguageText() : _fonts(LanguageFonts::Default()) {}

LanguageText::LanguageText(ILanguageLabel& label, const LanguageFonts& fonts) : _label(&label), _fonts(fonts) {}

LanguageText::~LanguageText() = default;

void LanguageText::Awake() {
    // A label passed to the constructor is kept and not owned. Otherwise the 3D label is tried
    // before the canvas one, and _ownLabel keeps the find alive while _label points to it. If
    // neither exists, ChangeLanguage does nothing.
    if (_label == nullptr) {
        _ownLabel = TextMeshLabel::On(*this);
        if (!_ownLabel) _ownLabel = CanvasTextLabel::On(*this);
        _label = _ownLabel.get();
    }
    // Taken at creation, so a screen that re-applies a label in the frame it made it (before
    // Start) already has the size to fall back to.
    if (_label != nullptr) _baseCharacterSize = _label->FontSize();
}

// With _setTextOnStart off the authored words stay, but font and sizes are still applied.
void LanguageText::Start() { ChangeLanguage(_setTextOnStart); }

void LanguageText::ChangeLanguage(bool replaceText) {
    if (_label == nullptr) return;
    const eLanguage language = CurrentLanguage();
    if (_label->LabelKind() == ILanguageLabel::Kind::Canvas) {
        ApplyCanvas(language, replaceText);
    } else {
        Apply3D(language, replaceText);
    }
}

void LanguageText::ApplyCanvas(eLanguage language, bool replaceText) {
    if (!_keepOwnFont) _label->SetFont(_fonts.RobotoFont);
    if (replaceText) _label->SetText(TextOf(_id));
    // Works on what the label shows now, so authored text is broken too when replaceText is false.
    if (_twoLines) _label->SetText(setInTwoLines(_label->Text()));
    const LanguageSizeSetting* size = FirstFor(_languageSetting, language);
    _label->SetFontSize(size != nullptr ? size->_characterSize : _baseCharacterSize);
    if (const LanguageSizeSetting* spacing = FirstFor(_LanguageLineSpacing, language)) {
        _label->SetLineSpacing(spacing->_characterSize);
    }
}

void LanguageText::Apply3D(eLanguage language, bool replaceText) {
    defaultSize = _label->FontSize();
    // A zero vector means not taken yet. The scale is recorded once and each factor multiplies
    // that record, so applying 0.8 twice gives 0.8 of the original and not 0.64.
    if (_originalSize == glm::vec3(0.0f)) _originalSize = _label->LocalScale();
    // Read before font and text change and written back near the end, so the label keeps its
    // colour whatever those calls do to it.
    const glm::vec4 colour = _label->Colour();
    _lang = MemberName(language);

    _label->SetFont(Font3D(language));

    float factor = 1.0f;
    if (language == eLanguage::De) {
        factor = _germanTextSizeFactor;
    } else if (language == eLanguage::It) {
        factor = _italianTextSizeFactor;
    } else if (language == eLanguage::Ru) {
        factor = _rusianTextSizeFactor;
    } else if (IsNotoScript(language) || language == eLanguage::Th) {
        factor = _notoTextSizeFactor;
    }
    _label->SetLocalScale(_originalSize * factor);

    // A language without its own size goes back to the size the label was made with, so showing
    // a language that has one never leaves its size behind on the others.
    const LanguageSizeSetting* size = FirstFor(_languageSetting, language);
    _label->SetFontSize(size != nullptr ? size->_characterSize : _baseCharacterSize);
    if (const LanguageSizeSetting* spacing = FirstFor(_LanguageLineSpacing, language)) {
        _label->SetLineSpacing(spacing->_characterSize);
    }

    if (!_id.empty() && replaceText) {
        // Thai has its own wrap width; it is chosen at each application so that switching to and
        // from Thai at run time wraps every language at its own width.
        const int division = language == eLanguage::Th && _charDivisionTh != 0 ? _charDivisionTh : _charDivision;
        std::string text = Configuration::GetLanguageValue(_id, division);
        // Reversed only for a label that draws characters in the order given; one that orders
        // right-to-left text itself would turn it round a second time.
        if (language == eLanguage::Ar && !_label->OrdersRightToLeft()) text = invertirOrden(text);
        if (_isToUpper) text = ToUpper(text, language);
        _label->SetText(text);
    }

    _label->SetColour(colour);
    // Comes last because it measures the label's own text, which needs the final font, size and
    // words.
    if (enableRect3D) FixLineBreakFor3DText();
}

const LanguageFont& LanguageText::Font3D(eLanguage language) const {
    if (_isDefaultSetFont) {
        if (language == eLanguage::Ru) return _fonts._RussianFontDefaultSet;
        // The Noto languages have their own font only in the default set. Outside it they use
        // _NormalFont, and the text layer's fallback faces draw what it lacks.
        if (IsNotoScript(language)) return _fonts._NotoFontDefaultSet;
        return _fonts._NormalFontDefaultSet;
    }
    if (language == eLanguage::Ru) return _fonts._RussianFont;
    if (language == eLanguage::Th) return _fonts._ThainFontDefaultSet;
    return _fonts._NormalFont;
}

void LanguageText::FixLineBreakFor3DText() {
    const std::string text = _label->Text();
    if (text.empty()) return;

    std::string joined;
    for (const std::string& line : SplitAt(text, '\n')) {
        // Old line breaks become spaces so that the text is wrapped afresh; the check avoids a
        // leading space when the text starts with a break.
        if (!joined.empty()) joined += ' ';
        joined += line;
    }
    // A text that fits is put on one line. The comparison is strict, so a line exactly as wide as
    // the box counts as too wide.
    if (_label->MeasureLineWidth(joined) < _rectMesh3D.width) {
        _label->SetText(joined);
        return;
    }

    // Each line is measured on its own: a word wider than the box sits alone on its line, and the
    // words after it still share lines as far as they fit.
    std::string result;
    std::string line;
    bool first = true;
    for (const std::string& word : SplitAt(joined, ' ')) {
        // With one unit per character and a width of 10, "one two three four" becomes "one two",
        // "three" and "four": "three four" measures exactly 10 and breaks. The `first` flag
        // prevents an empty line above a first word that is too wide.
        if (!first && _label->MeasureLineWidth(line + word) >= _rectMesh3D.width) {
            if (!result.empty() && result.back() == ' ') result.pop_back();
            result += '\n';
            line.clear();
        }
        result += word + ' ';
        line += word + ' ';
        first = false;
    }
    while (!result.empty() && result.back() == ' ') result.pop_back();
    _label->SetText(result);
}

std::string LanguageText::invertirOrden(std::string_view text) {
    // Decoded first, so whole characters are reversed and not their bytes.
    std::u32string chars = Utf8::Decode(text);
    std::u32string out(chars.rbegin(), chars.rend());
    for (char32_t& c : out) {
        // Braces are swapped back so that placeholders survive: "ab{0}" reverses to "}0{ba" and
        // ends as "{0}ba".
        if (c == U'{') {
            c = U'}';
        } else if (c == U'}') {
            c = U'{';
        }
    }
    return Utf8::Encode(out);
}

std::string LanguageText::setInTwoLines(std::string_view text) {
    const std::vector<std::string> words = SplitAt(text, ' ');
    if (words.size() == 1) return std::string(text);
    if (words.size() == 2) return words[0] + "\n" + words[1];
    // Three words put two on the first line.
    if (words.size() == 3) return words[0] + " " + words[1] + " \n" + words[2] + " ";
    // Longer texts break at the space nearest the middle, so both lines come out about as long.
    const size_t total = Utf8::Length(text);
    size_t best = 1;
    size_t bestDistance = total;
    size_t before = 0;
    for (size_t i = 1; i < words.size(); ++i) {
        // `before` counts the characters ahead of the space in front of word i; the extra 1 is the
        // space between earlier words.
        before += Utf8::Length(words[i - 1]) + (i > 1 ? 1 : 0);
        // Doubling `before` avoids halves, and the signed casts keep the difference from wrapping.
        // For "aa bb cccc dd", 13 characters long, `before` is 2, 5 and 10 and the distances are
        // 9, 3 and 7, so the break falls after "bb".
        const size_t distance = static_cast<size_t>(std::abs(static_cast<long>(2 * before) - static_cast<long>(total)));
        // Strictly smaller, so of two equally good spaces the earlier one is kept.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) out += i == best ? "\n" : " ";
        out += words[i];
    }
    return out;
}
