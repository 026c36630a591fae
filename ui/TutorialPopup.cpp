/*
 * Fills a tutorial popup with language texts and switches between its one-text and two-text
 * layouts by activating text objects. A number goes into a text that is already in place, so
 * formatText must follow setTwoTexts. Missing text or button references are skipped.
 */
#include "ui/TutorialPopup.h"

#include <string>

#include <fmt/format.h>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
void Show(engine::Text* text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

// The text with {0} replaced; a text whose braces are not a format is left as it is.
std::string WithNumber(const std::string& text, int number) {
    // A text with no placeholder passes through unchanged. One that asks for a second argument,
    // such as {1}, throws and comes back with its braces.
    try {
        return fmt::format(fmt::runtime(text), number);
    } catch (const fmt::format_error&) {
        return text;
    }
}
}  // namespace

void TutorialPopup::Reflect(engine::TypeBuilder<TutorialPopup>& type) {
    type.Field("_textOne", &TutorialPopup::_textOne)
        .Field("_textTwo1", &TutorialPopup::_textTwo1)
        .Field("_textTwo2", &TutorialPopup::_textTwo2)
        .Field("_btnOk", &TutorialPopup::_btnOk);
}
CITYDRIVE_REGISTER_COMPONENT(TutorialPopup)

void TutorialPopup::Awake() {
    // The control stays hidden until setButtonOkDelegate activates it, so that call has to come
    // after Awake.
    if (engine::GameObject* ok = _btnOk.Get()) ok->SetActive(false);
}

void TutorialPopup::setOneText(std::string_view key) {
    if (engine::Text* one = _textOne.Get()) one->text = Configuration::GetLanguageValue(key);
    Show(_textOne.Get(), true);
    Show(_textTwo1.Get(), false);
    Show(_textTwo2.Get(), false);
}

void TutorialPopup::setTwoTexts(std::string_view key1, std::string_view key2) {
    if (engine::Text* first = _textTwo1.Get()) first->text = Configuration::GetLanguageValue(key1);
    if (engine::Text* second = _textTwo2.Get()) second->text = Configuration::GetLanguageValue(key2);
    Show(_textOne.Get(), false);
    Show(_textTwo1.Get(), true);
    Show(_textTwo2.Get(), true);
}

// Formats the text in place, which uses up the placeholder: "{0} left" with 5 becomes "5 left",
// and a later call with 4 changes nothing until setTwoTexts loads the text again. Any textNumber
// other than 1 selects the second text.
void TutorialPopup::formatText(int textNumber, int number) {
    engine::Text* text = textNumber == 1 ? _textTwo1.Get() : _textTwo2.Get();
    if (text) text->text = WithNumber(text->text, number);
}

void TutorialPopup::setButtonOkDelegate(std::function<void()> action) {
    engine::GameObject* ok = _btnOk.Get();
    if (!ok) return;
    ok->SetActive(true);
    engine::Button* button = ok->GetComponent<engine::Button>();
    if (!button) return;
    // Both kinds of listener are cleared before the new one is added, so calling this again
    // replaces the action instead of stacking a second one.
    for (int i = 0; i < button->onClick.GetPersistentEventCount(); ++i) button->onClick.SetPersistentListenerState(i, false);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}
