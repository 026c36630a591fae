#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

template <class T>
class TypeBuilder;

class Text;

/// A single-line text the player types into: pressing it focuses it (it becomes the selected object
/// and reads typed text every frame), Return ends the edit, Escape puts back what was there before.
/// The content type filters what may be typed; the character limit counts characters, not bytes,
/// so Arabic or Japanese names get the same room as Latin ones. What is typed is shown as it is:
/// tags are never interpreted as rich text.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<InputField>& type);
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// Most characters the text may hold; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    char32_t asteriskChar = U'*';
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    /// Sets the text, filtered by the content type and cut at the limit; listeners hear a change.
    void SetText(std::string_view value) { Assign(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Assign(value, false); }
    bool isFocused() const { return _focused; }
    /// Caret position in characters from the start.
    int caretPosition() const { return _caret; }
    void SetCaretPosition(int position);
    void ActivateInputField();
    void DeactivateInputField();

    /// Feeds typed UTF-8 text as if typed at the caret (filtered like the keyboard's).
    void Type(std::string_view utf8);

    void OnPointerClick(PointerEventData& e) override;
    void OnUpdateSelected(const Input* input) override;
    void OnDeselect() override;

protected:
    void OnEnable() override;

private:
    void Assign(std::string_view value, bool notify);
    /// Whether `c` may go in at character index `pos` of the current text; may change `c` (names
    /// are capitalised).
    bool Accept(char32_t& c, int pos) const;
    void Backspace();
    void DeleteForward();
    void EndEdit(bool revert);
    void UpdateLabel();

    std::u32string _chars;
    std::string _text;
    std::string _original;
    int _caret = 0;
    bool _focused = false;
};

}  // namespace engine
