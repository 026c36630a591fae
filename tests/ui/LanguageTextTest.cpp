/*
 * Checks how LanguageText turns a key and the current interface language into what a label shows:
 * its text, font, size, line spacing and scale. A test fills FakeSource with texts, makes a
 * FakeLabel, attaches a component through the fixture's Text() and sets its fields, then applies
 * them with Step() or ChangeLanguage() and reads the label back. The fake source is shared through
 * ILanguageSource, so a test that changes its language affects the components applied afterwards.
 * The static text helpers are tested alone, without a world, and the last test drives a label
 * through TranslatePopUp.
 */
#include <map>

#include <gtest/gtest.h>

#include "core/ILanguageSource.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/ui/FakeLabel.h"
#include "ui/LanguageText.h"
#include "ui/TranslatePopUp.h"

using testui::FakeLabel;
using Kind = ILanguageLabel::Kind;

namespace {

// The interface language and its texts, as the localisation manager would answer them.
struct FakeSource : ILanguageSource {
    eLanguage language = eLanguage::En;
    // The transparent comparator lets find() take a string_view directly, without building a
    // std::string for the lookup.
    std::map<std::string, std::string, std::less<>> texts;

    eLanguage CurrentLanguage() const override { return language; }
    void SetCurrentLanguage(eLanguage value) override { language = value; }
    // An unknown key gives an empty string, not an error, so a test that forgets to add its text
    // sees no text rather than a failure here.
    std::string Text(std::string_view key) const override {
        const auto it = texts.find(key);
        return it != texts.end() ? it->second : std::string();
    }
};

// The source is registered by pointer, so TearDown must withdraw it before the fixture's members
// are destroyed. GoogleTest builds a new fixture for each test, which therefore starts in English
// with no texts.
struct LanguageTextFixture : testsupport::GameWorldFixture {
    FakeSource source;
    void SetUp() override { ILanguageSource::Register(&source); }
    void TearDown() override { ILanguageSource::Unregister(&source); }

    /// A text component writing to `label`; it applies its language at the next frame.
    LanguageText& Text(ILanguageLabel& label) {
        // The fields of the returned component are still open to change: what a test sets before
        // its next Step() takes part in the first application.
        return *engine::GameObject::Create("Label")->AddComponent<LanguageText>(label);
    }
};

}  // namespace

// Reversal goes by whole characters, since swapping the bytes of Arabic, Japanese or emoji text
// would leave invalid UTF-8. A placeholder moves as one unit: "a{b}" becomes "{b}a", where a plain
// reversal would give "}b{a".
TEST(LanguageTextStatics, ReversalWorksOnCharactersAndKeepsPlaceholders) {
    const std::pair<const char*, const char*> cases[] = {
        {"a{b}", "{b}a"},
        {"", ""},
        {"سلام", "مالس"},
        {"{0} نقطة", "ةطقن {0}"},
        {"日本😀", "😀本日"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(LanguageText::invertirOrden(text), expected) << text;
}

// With two words the space itself becomes the break. With five, "a bb ccc dddd eeeee" splits into
// 8 and 11 characters, near the middle. The three-word case differs: its expected text keeps a
// space before the break and another at the end, so comparing trimmed strings would hide a change.
TEST(LanguageTextStatics, TwoLinesBreakAtASpace) {
    const std::pair<const char*, const char*> cases[] = {
        {"Start", "Start"},
        {"Free ride", "Free\nride"},
        {"Buy the car", "Buy the \ncar "},
        {"a bb ccc dddd eeeee", "a bb ccc\ndddd eeeee"},
        {"Très bien joué là", "Très bien\njoué là"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(LanguageText::setInTwoLines(text), expected) << text;
}

TEST_F(LanguageTextFixture, CanvasLabelTakesTextFontAndPerLanguageSize) {
    source.texts = {{"btn_race", "Race now"}};
    FakeLabel label(Kind::Canvas, 24.0f);
    LanguageText& text = Text(label);
    text._id = "btn_race";
    text._twoLines = true;
    // German is listed twice on purpose: the lookup has to stop at 18 and not let the later 12
    // replace it.
    text._languageSetting = {{eLanguage::De, 18.0f}, {eLanguage::De, 12.0f}};
    text._LanguageLineSpacing = {{eLanguage::De, 0.8f}};
    Step();
    EXPECT_EQ(label.text, "Race\nnow");
    EXPECT_EQ(label.font, "RobotoFont");
    EXPECT_FLOAT_EQ(label.size, 24.0f);

    source.language = eLanguage::De;
    // In these tests ChangeLanguage gets true where a new text is expected, and false where only
    // size, spacing or scale is checked.
    text.ChangeLanguage(false);
    EXPECT_FLOAT_EQ(label.size, 18.0f) << "the first entry of the language counts";
    EXPECT_FLOAT_EQ(label.lineSpacing, 0.8f);

    source.language = eLanguage::Fr;
    // Size and spacing fall back differently. French has no entry in either list, so the size
    // returns from 18 to the original 24, while the spacing stays at the 0.8 left by German.
    text.ChangeLanguage(false);
    EXPECT_FLOAT_EQ(label.size, 24.0f) << "no entry: back to the size the label was made with";
    EXPECT_FLOAT_EQ(label.lineSpacing, 0.8f) << "no entry: spacing unchanged";

    FakeLabel own(Kind::Canvas);
    own.font = "Own";
    LanguageText& keep = Text(own);
    keep._keepOwnFont = true;
    // With both switches set this way, the first frame must leave the font and the text as the
    // label had them.
    keep._setTextOnStart = false;
    own.text = "as authored";
    Step();
    EXPECT_EQ(own.font, "Own");
    EXPECT_EQ(own.text, "as authored");
}

// The font depends on the language and the set together. Thai uses the normal font in the default
// set but has its own outside it, whereas Arabic is the reverse: Noto in the default set, normal
// outside it.
TEST_F(LanguageTextFixture, WorldLabelFontFollowsTheLanguageAndTheDefaultSet) {
    struct Case {
        eLanguage language;
        bool defaultSet;
        const char* font;
    };
    const Case cases[] = {
        {eLanguage::Ru, true, "_RussianFontDefaultSet"}, {eLanguage::Ar, true, "_NotoFontDefaultSet"},
        {eLanguage::Ja, true, "_NotoFontDefaultSet"},    {eLanguage::Tr, true, "_NotoFontDefaultSet"},
        {eLanguage::Th, true, "_NormalFontDefaultSet"},  {eLanguage::En, true, "_NormalFontDefaultSet"},
        {eLanguage::Ru, false, "_RussianFont"},          {eLanguage::Th, false, "_ThainFontDefaultSet"},
        {eLanguage::Ar, false, "_NormalFont"},           {eLanguage::Es, false, "_NormalFont"},
    };
    for (const Case& c : cases) {
        // The language is set before the label's component exists, so its very first application
        // already uses the case's language.
        source.language = c.language;
        FakeLabel label(Kind::World3D);
        LanguageText& text = Text(label);
        text._isDefaultSetFont = c.defaultSet;
        Step();
        EXPECT_EQ(label.font, c.font) << static_cast<int>(c.language) << (c.defaultSet ? " default set" : "");
        EXPECT_EQ(label.colour, glm::vec4(1, 0, 0, 1)) << "the colour survives the font's material";
    }
}

TEST_F(LanguageTextFixture, WorldLabelScalesByLanguageFromItsOriginalScale) {
    const std::pair<eLanguage, float> cases[] = {
        {eLanguage::De, 2.0f}, {eLanguage::It, 3.0f}, {eLanguage::Ru, 4.0f}, {eLanguage::Ja, 5.0f},
        {eLanguage::Th, 5.0f}, {eLanguage::Pl, 5.0f}, {eLanguage::En, 1.0f}, {eLanguage::Fr, 1.0f},
    };
    for (bool defaultSet : {false, true}) {
        FakeLabel label(Kind::World3D);
        // The unequal z shows that all three axes are multiplied: German's factor 2 gives (1, 1,
        // 2).
        label.scale = {0.5f, 0.5f, 1.0f};
        LanguageText& text = Text(label);
        text._isDefaultSetFont = defaultSet;
        text._germanTextSizeFactor = 2.0f;
        text._italianTextSizeFactor = 3.0f;
        text._rusianTextSizeFactor = 4.0f;
        text._notoTextSizeFactor = 5.0f;
        Step();
        // Applied one after another: each scale comes from the captured original, never compounds.
        for (const auto& [language, factor] : cases) {
            // Italian follows German here, so x must be 0.5 * 3 = 1.5; scaling the German result
            // again would give 3. Japanese, Thai and Polish share the Noto factor, and English and
            // French return to the original scale.
            source.language = language;
            text.ChangeLanguage(false);
            EXPECT_EQ(label.scale, glm::vec3(0.5f * factor, 0.5f * factor, factor)) << static_cast<int>(language);
        }
    }
}

TEST_F(LanguageTextFixture, ArabicAndThaiTextsOnAWorldLabel) {
    source.texts = {{"lbl_mission", "المهمة {0}"}, {"lbl_thai", "ภารกิจที่หนึ่ง"}};

    source.language = eLanguage::Ar;
    FakeLabel arabic(Kind::World3D);
    LanguageText& arabicText = Text(arabic);
    arabicText._id = "lbl_mission";
    Step();
    EXPECT_EQ(arabic.text, "{0} ةمهملا") << "a left-to-right label gets the mirrored text";
    // Only the label's own layout ability changes here; the language and the key stay the same, so
    // the different result comes from asking the label again.
    arabic.ordersRightToLeft = true;
    arabicText.ChangeLanguage(true);
    EXPECT_EQ(arabic.text, "المهمة {0}") << "a label that lays out right-to-left gets reading order";

    source.language = eLanguage::Th;
    FakeLabel thai(Kind::World3D);
    LanguageText& thaiText = Text(thai);
    thaiText._id = "lbl_thai";
    thaiText._charDivision = 20;
    // The expected lines hold 5, 5 and 4 code points for a division of 4, with vowel and tone
    // marks counted like letters. Thai has no spaces here, so the break may fall inside a word.
    thaiText._charDivisionTh = 4;
    Step();
    EXPECT_EQ(thai.text, "ภารกิ\nจที่ห\nนึ่ง");
    EXPECT_EQ(thai.font, "_ThainFontDefaultSet");

    // At 13 characters this text is longer than the Thai division of 4 but shorter than the
    // general 20, so staying on one line proves which of the two was used.
    source.texts["lbl_thai"] = "one two three";
    source.language = eLanguage::En;
    thaiText.ChangeLanguage(true);
    EXPECT_EQ(thai.text, "one two three") << "other languages keep their own wrap width";
}

TEST_F(LanguageTextFixture, WorldLabelSizesUpperCaseAndSkipsEmptyKeys) {
    source.texts = {{"lbl_title", "istanbul yolu"}};
    source.language = eLanguage::Tr;
    FakeLabel label(Kind::World3D, 0.1f);
    LanguageText& text = Text(label);
    text._id = "lbl_title";
    text._isToUpper = true;
    text._languageSetting = {{eLanguage::Tr, 0.2f}};
    text._LanguageLineSpacing = {{eLanguage::Tr, 1.5f}};
    Step();
    EXPECT_EQ(label.text, "İSTANBUL YOLU") << "Turkish upper case keeps the dot";
    EXPECT_FLOAT_EQ(label.size, 0.2f);
    EXPECT_FLOAT_EQ(label.lineSpacing, 1.5f);
    EXPECT_EQ(text._lang, "Tr");

    // The upper-case text is made afresh from the source: starting from the Turkish result would
    // keep the dotted capital. The size also returns to 0.1, as English has no entry.
    source.language = eLanguage::En;
    text.ChangeLanguage(true);
    EXPECT_EQ(label.text, "ISTANBUL YOLU");
    EXPECT_FLOAT_EQ(label.size, 0.1f);

    FakeLabel untouched(Kind::World3D);
    untouched.text = "kept";
    Text(untouched);  // no key
    Step();
    EXPECT_EQ(untouched.text, "kept");
}

// The expected breaks agree with one unit per character. At width 8, "aaa bbb" takes 7 and fits,
// but adding "ccc" makes 11 and starts a new line. At width 6, "bb cc" takes 5 and "dd" would make
// 8.
TEST_F(LanguageTextFixture, WorldLinesFitTheBox) {
    struct Case {
        const char* text;
        float width;
        const char* expected;
    };
    const Case cases[] = {
        {"short one", 20.0f, "short one"},
        {"two\nlines", 20.0f, "two lines"},  // joined back when it fits
        {"aaa bbb ccc ddd", 8.0f, "aaa bbb\nccc ddd"},
        // A word wider than the box takes a line of its own; the words after it share lines again.
        {"aa verylongword bb cc dd", 6.0f, "aa\nverylongword\nbb cc\ndd"},
        {"", 5.0f, ""},
    };
    for (const Case& c : cases) {
        source.texts = {{"k", c.text}};
        FakeLabel label(Kind::World3D);
        LanguageText& text = Text(label);
        text._id = "k";
        text.enableRect3D = true;
        text._rectMesh3D.width = c.width;
        Step();
        EXPECT_EQ(label.text, c.expected) << c.text;
    }
}

TEST_F(LanguageTextFixture, ReappliedBeforeItsFirstFrameKeepsItsSize) {
    source.texts = {{"k", "made and shown at once"}};
    FakeLabel label(Kind::World3D, 0.25f);
    LanguageText& text = Text(label);
    text._id = "k";
    // No frame has run yet, so the original size must already be known by this call; otherwise the
    // label would be given a size that was never captured.
    text.ChangeLanguage(true);  // what a screen does right after creating its labels
    EXPECT_EQ(label.text, "made and shown at once");
    EXPECT_FLOAT_EQ(label.size, 0.25f);
}

TEST_F(LanguageTextFixture, PopupReappliesItsLabelWhenShown) {
    source.texts = {{"k", "one"}};
    FakeLabel label(Kind::Canvas);
    LanguageText& text = Text(label);
    text._id = "k";
    Step();
    EXPECT_EQ(label.text, "one");
    // Changing the source alone does not touch the label, and no frame runs before the next check,
    // so "two" can only come from the popup being shown.
    source.texts["k"] = "two";

    engine::GameObject* popup = engine::GameObject::Create("Popup");
    // The popup is inactive while its component is added, so textToTranslate is already set when
    // activation first triggers it.
    popup->SetActive(false);
    popup->AddComponent<TranslatePopUp>()->textToTranslate = &text;
    popup->SetActive(true);
    EXPECT_EQ(label.text, "two");

    source.texts["k"] = "three";
    // Only the component's object is destroyed. The FakeLabel is a local of this test, so its text
    // can still be read afterwards to show that "three" never reached it.
    engine::Object::DestroyImmediate(text.gameObject());
    popup->SetActive(false);
    popup->SetActive(true);  // its label is gone: nothing to do, nothing to crash on
    EXPECT_EQ(label.text, "two");
}
