#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "core/eLanguage.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "ui/ILanguageLabel.h"
#include "ui/LanguageFonts.h"
#include "ui/LanguageSizeSetting.h"

/// The box a 3D label's lines must fit into (only the width is used for fitting).
struct LabelBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// The text component of one label: writes its key's text in the interface language and applies
/// that language's font, size, line spacing, scale, right-to-left order and line breaks.
/// Screens call `ChangeLanguage` after a language change; a label keeps its old language until then.
///
/// The label is the object's 3D text (`engine::TextMesh`) or canvas text (`engine::Text`), unless
/// another label is given.
class LanguageText : public engine::Component {
public:
    LanguageText();
    /// A component writing to `label`, which must outlive it.
    explicit LanguageText(ILanguageLabel& label, const LanguageFonts& fonts = LanguageFonts::Default());
    ~LanguageText() override;

    /// The editable fields templates may set. The per-language lists are written as
    /// [language, value] pairs (["De", 18]), the box as [x, y, width, height].
    static void Reflect(engine::TypeBuilder<LanguageText>& type);

    /// Re-applies the current language; with `replaceText` the text is also rewritten from the key.
    void ChangeLanguage(bool replaceText);

    /// Mirrors a text for 3D labels that draw characters strictly left to right: last code point
    /// first, with "{" and "}" swapped so placeholders such as {0} still read as placeholders.
    static std::string invertirOrden(std::string_view text);
    /// Breaks a canvas text into two lines at a space.
    static std::string setInTwoLines(std::string_view text);

    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    bool UpdateOnPause() const { return _updateOnPause; }
    void SetUpdateOnPause(bool on) { _updateOnPause = on; }
    /// The label written to; null when the object has no text to write.
    ILanguageLabel* Text3D() { return _label; }

    // Editor fields.
    std::string _id;
    bool _setTextOnStart = true;
    bool _updateOnPause = true;
    bool _keepOwnFont = false;
    bool _twoLines = false;
    std::vector<LanguageSizeSetting> _languageSetting;
    std::vector<LanguageSizeSetting> _LanguageLineSpacing;
    bool _isDefaultSetFont = false;
    bool _isToUpper = false;
    int _charDivision = 0;
    int _charDivisionTh = 0;
    float _rusianTextSizeFactor = 1.0f;
    float _germanTextSizeFactor = 1.0f;
    float _italianTextSizeFactor = 1.0f;
    float _notoTextSizeFactor = 1.0f;
    bool enableRect3D = false;
    LabelBox _rectMesh3D;

    // Run-time state.
    glm::vec3 _originalSize{0.0f};
    float defaultSize = 0.0f;
    float _baseCharacterSize = 0.0f;
    std::string _lang;

protected:
    /// Finds the object's 3D text when no label was given and remembers the label's size.
    void Awake() override;
    /// Applies the current language (and the key's text when `_setTextOnStart`).
    void Start() override;

private:
    void ApplyCanvas(eLanguage language, bool replaceText);
    void Apply3D(eLanguage language, bool replaceText);
    /// The 3D font of `language`, by the default-set switch.
    const LanguageFont& Font3D(eLanguage language) const;
    /// Breaks the label's text into lines no wider than `_rectMesh3D`.
    void FixLineBreakFor3DText();

    ILanguageLabel* _label = nullptr;
    std::unique_ptr<ILanguageLabel> _ownLabel;
    const LanguageFonts& _fonts;
};
