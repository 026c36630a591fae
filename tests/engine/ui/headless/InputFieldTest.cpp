#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        UiImage* bg = Box("Name Field", {100, 100}, {300, 50});
        field = bg->gameObject()->AddComponent<InputField>();
        GameObject* label = GameObject::Create("Text", bg->transform());
        RectTransform::Of(label)->Stretch();
        text = label->AddComponent<Text>();
        text->raycastTarget = false;
        field->textComponent = text;
        ui.LayoutAll();
    }
    void TypeFrame(const std::string& utf8) {
        FrameWith([&] { input.InjectText(utf8); });
    }
    void KeyFrame(Key k) {
        FrameWith([&] {
            input.InjectKey(k, true);
            input.InjectKey(k, false);
        });
    }
    InputField* field = nullptr;
    Text* text = nullptr;
};

// What each content type lets through, and the limit in characters rather than bytes.
TEST_F(InputFieldTest, ContentTypesAndCharacterLimit) {
    using CT = InputField::ContentType;
    struct Case {
        CT type;
        int limit;
        const char* typed;
        const char* want;
    } cases[] = {
        {CT::Standard, 0, "Hello <b>x</b>\n", "Hello <b>x</b>"},  // line breaks never enter a single line
        {CT::IntegerNumber, 0, "-12-3a4", "-1234"},
        {CT::DecimalNumber, 0, "3.1.4-", "3.14"},
        {CT::Alphanumeric, 0, "ab_c 9!", "abc9"},
        {CT::Name, 0, " john  o'neil", "John O'neil"},
        {CT::EmailAddress, 0, "a..b@@c.d", "a.b@c.d"},
        {CT::Pin, 4, "12a345", "1234"},
        {CT::Standard, 3, "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", "\xD9\x85\xD8\xB1\xD8\xAD"},  // 3 Arabic letters
        {CT::Standard, 0, "ok\xFF", "ok\xEF\xBF\xBD"},                                        // a broken byte shows as U+FFFD
    };
    for (const Case& c : cases) {
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->SetTextWithoutNotify("");
        field->ActivateInputField();
        field->Type(c.typed);
        EXPECT_EQ(field->text(), c.want) << c.typed;
        field->DeactivateInputField();
    }
    // Shown as typed: no rich text, and hidden behind asterisks for passwords.
    field->contentType = CT::Standard;
    field->characterLimit = 0;
    field->SetText("<b>me</b>");
    EXPECT_FALSE(text->supportRichText);
    EXPECT_EQ(text->text, "<b>me</b>");
    field->contentType = CT::Password;
    field->SetText("abc");
    EXPECT_EQ(text->text, "***");
}

// Tapping focuses, typing and keys edit at the caret, Return ends with onEndEdit, Escape puts the
// old text back, and tapping elsewhere ends the edit.
TEST_F(InputFieldTest, EditingFromTapsAndKeys) {
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    Tap({200, 120});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), field->gameObject());
    TypeFrame("Carl");
    KeyFrame(Key::Backspace);
    KeyFrame(Key::Home);
    TypeFrame("M");
    KeyFrame(Key::RightArrow);
    KeyFrame(Key::Delete);
    EXPECT_EQ(field->text(), "MCr");
    KeyFrame(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"MCr"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"Carl", "Car", "MCar", "MCr"}));

    Tap({200, 120});
    TypeFrame("xyz");
    KeyFrame(Key::Escape);
    EXPECT_EQ(field->text(), "MCr");
    Tap({200, 120});
    TypeFrame("!");
    Tap({700, 500});  // nothing there: the field loses focus and keeps the text
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "MCr!");
    EXPECT_EQ(ends.back(), "MCr!");
    TypeFrame("ignored");
    EXPECT_EQ(field->text(), "MCr!");
}

}  // namespace
}  // namespace uitest
