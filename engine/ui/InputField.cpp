/*
 * Edits a single line of text held as code points in `_chars`, with `_caret` as an index into it
 * and `_text` as its UTF-8 copy. Assigned and typed text both pass through Accept, which applies
 * the content type's rules one character at a time. Each change re-encodes `_text`, refreshes the
 * label and then raises onValueChanged, unless the caller of Assign asked for silence. An edit
 * runs from ActivateInputField to EndEdit, and keys are handled just between the two.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// UTF-8 to code points; malformed bytes become U+FFFD so broken input never cuts the text short.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte give the sequence length; 0 marks a byte that cannot
        // start one, such as a stray continuation byte.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the payload bits of the first byte, then adds six per continuation byte: C3 A9
        // gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cb >> 6) != 0x2) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        // Surrogates and values above 0x10FFFF are not characters. Skipping one byte and not `len`
        // saves what follows: E2 82 41 gives two U+FFFD and then the letter A.
        if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// The reverse of Decode: 0xE9 becomes C3 A9.
std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters beyond ASCII: everything printable above Latin-1's symbols (names in other scripts).
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0xFFFD); }

}  // namespace

void InputField::OnEnable() {
    Selectable::OnEnable();
    // A template sets the text field directly: filter it like anything typed.
    Assign(std::string(_text), false);
}

// Decides whether `c` may be inserted at index `pos` of the current `_chars`. It may also change
// `c`, so callers must store the character after the call.
bool InputField::Accept(char32_t& c, int pos) const {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029) return false;  // single line
    const int len = static_cast<int>(_chars.size());
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password: return true;
        case ContentType::Pin: return IsDigit(c);
        case ContentType::IntegerNumber:
            // Nothing may go in front of an existing minus: with the caret at 0 in -5, a 3 is
            // refused because it would give 3-5.
            if (IsDigit(c)) return !(pos == 0 && len > 0 && _chars[0] == U'-');
            return c == U'-' && pos == 0 && (len == 0 || _chars[0] != U'-');
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return !(pos == 0 && len > 0 && _chars[0] == U'-');
            if (c == U'-') return pos == 0 && (len == 0 || _chars[0] != U'-');
            if (c == U'.') return _chars.find(U'.') == std::u32string::npos && !(pos == 0 && len > 0 && _chars[0] == U'-');
            return false;
        case ContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name: {
            // The start counts as following a space, which refuses a leading space or apostrophe
            // and capitalises the first letter: "anna lee" becomes "Anna Lee".
            const char32_t prev = pos > 0 ? _chars[static_cast<std::size_t>(pos - 1)] : U' ';
            if (c == U' ') return pos > 0 && prev != U' ';
            if (c == U'\'') return prev != U'\'' && prev != U' ';
            // IsLetter leaves out U+FFFD, so bytes that Decode could not read stay out of names.
            if (!IsLetter(c)) return false;
            if (prev == U' ' && c >= U'a' && c <= U'z') c = c - U'a' + U'A';
            return true;
        }
        case ContentType::EmailAddress: {
            if (IsDigit(c) || IsAsciiLetter(c)) return true;
            if (c == U'@') return _chars.find(U'@') == std::u32string::npos;
            if (c == U'.') {
                // The start counts as following a dot, so an address cannot begin with one.
                const char32_t prev = pos > 0 ? _chars[static_cast<std::size_t>(pos - 1)] : U'.';
                return prev != U'.';
            }
            return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(c) != std::u32string_view::npos;
        }
    }
    return false;
}

// Rebuilds the text from empty, testing each character as if typed at the end. Refused characters
// do not use up the limit, which counts characters and not bytes: a Pin field with limit 4 turns
// "12a345" into "1234".
void InputField::Assign(std::string_view value, bool notify) {
    const std::u32string in = Decode(value);
    const std::string before = _text;
    _chars.clear();
    for (char32_t c : in) {
        if (characterLimit > 0 && static_cast<int>(_chars.size()) >= characterLimit) break;
        if (Accept(c, static_cast<int>(_chars.size()))) _chars.push_back(c);
    }
    _text = Encode(_chars);
    // The new text may be shorter, and an index past its end would break the next insert or erase.
    _caret = std::min(_caret, static_cast<int>(_chars.size()));
    UpdateLabel();
    if (notify && _text != before) onValueChanged.Invoke(_text);
}

// The position after the last character is valid, so arrow keys at either end leave the caret
// where it is.
void InputField::SetCaretPosition(int position) { _caret = std::clamp(position, 0, static_cast<int>(_chars.size())); }

void InputField::Type(std::string_view utf8) {
    bool changed = false;
    for (char32_t c : Decode(utf8)) {
        if (characterLimit > 0 && static_cast<int>(_chars.size()) >= characterLimit) break;
        // Skips just the refused character: "1-2" typed into an empty integer field enters 12.
        if (!Accept(c, _caret)) continue;
        _chars.insert(_chars.begin() + _caret, c);
        ++_caret;
        changed = true;
    }
    // Runs every frame during an edit, mostly with nothing typed, so listeners are called once per
    // real change.
    if (!changed) return;
    _text = Encode(_chars);
    UpdateLabel();
    onValueChanged.Invoke(_text);
}

void InputField::Backspace() {
    if (_caret <= 0) return;
    // Removes a whole code point, so a letter that takes two bytes in `_text` goes in one press.
    _chars.erase(static_cast<std::size_t>(_caret - 1), 1);
    --_caret;
    _text = Encode(_chars);
    UpdateLabel();
    onValueChanged.Invoke(_text);
}

void InputField::DeleteForward() {
    if (_caret >= static_cast<int>(_chars.size())) return;
    _chars.erase(static_cast<std::size_t>(_caret), 1);
    _text = Encode(_chars);
    UpdateLabel();
    onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // Kept from the start of the edit; a second click while editing must not replace the text that
    // Escape brings back.
    if (!_focused) _original = _text;
    _focused = true;
    _caret = static_cast<int>(_chars.size());
    // Selecting this object makes the previous one hear deselect, which ends the edit of another
    // input field.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (_focused) EndEdit(false);
}

void InputField::EndEdit(bool revert) {
    if (!_focused) return;
    // Cleared before the callbacks, so a handler or a deselect that leads back here stops at the
    // test above and onEndEdit is raised once per edit.
    _focused = false;
    // Listeners hear the restored value through onValueChanged, if it differs, before onEndEdit.
    if (revert) Assign(_original, true);
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnUpdateSelected(const Input* input) {
    if (!_focused || !input) return;
    if (input->GetKeyDown(Key::Escape)) {
        EndEdit(true);
        // The edit is over, so other keys and text from this frame must not alter the restored
        // value.
        return;
    }
    if (input->GetKeyDown(Key::Backspace)) Backspace();
    if (input->GetKeyDown(Key::Delete)) DeleteForward();
    if (input->GetKeyDown(Key::LeftArrow)) SetCaretPosition(_caret - 1);
    if (input->GetKeyDown(Key::RightArrow)) SetCaretPosition(_caret + 1);
    if (input->GetKeyDown(Key::Home)) SetCaretPosition(0);
    if (input->GetKeyDown(Key::End)) SetCaretPosition(static_cast<int>(_chars.size()));
    // Comes after the caret keys, so text goes in at the moved caret, and before Return, so
    // characters from the same frame are part of the submitted text.
    Type(input->TypedText());
    if (input->GetKeyDown(Key::Return) || input->GetKeyDown(Key::KeypadEnter)) {
        EndEdit(false);
        // An onEndEdit handler may have selected another object, such as the next field; that
        // selection is left alone.
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) {
        // Typed markup should show as it was entered, not be read as formatting.
        t->supportRichText = false;
        if (contentType == ContentType::Password || contentType == ContentType::Pin) {
            // One mask character per code point, so the label shows the length while `_text` keeps
            // the real value.
            t->text = Encode(std::u32string(_chars.size(), asteriskChar));
        } else {
            t->text = _text;
        }
    }
    // The placeholder shows just while the field is empty, whether or not it is being edited.
    if (Graphic* p = placeholder.Get()) p->SetEnabled(_chars.empty());
}

}  // namespace engine
