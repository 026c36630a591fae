#include <gtest/gtest.h>

#include "core/TextBreaking.h"
#include "core/Utf8.h"

namespace {

struct BreakCase {
    const char* text;
    int divisor;
    bool thai;
    const char* expected;
};

}  // namespace

TEST(TextBreaking, BreaksLatinAtSpacesAndThaiByCharacters) {
    const BreakCase cases[] = {
        {"aaaa bb cc", 5, false, "aaaa\nbb cc"},
        {"aaaa bb cc", 0, false, "aaaa bb cc"},
        {"aaaa bb cc", -3, false, "aaaa bb cc"},
        {"aaaa bb cc", 10, false, "aaaa bb cc"},  // not smaller than the text
        {"aaaaaa bb", 5, false, "\naaaaaa bb"},  // a first word as long as the divisor gets a break before it
        {"a  b", 2, false, "a \nb"},              // two spaces make an empty word
        {"one two three four", 8, false, "one two\nthree\nfour"},
        // Characters, not bytes: "ä" is two bytes and must count once.
        {"ää ää ää", 5, false, "ää ää\nää"},
        {"abcdefg", 2, true, "abc\ndef\ng"},
        {"abcdef", 2, true, "abc\ndef\n"},  // a text ending on a cut point still gets its break
        {"สวัสดีครับ", 4, true, "สวัสด\nีครับ\n"},
    };
    for (const BreakCase& c : cases) {
        EXPECT_EQ(TextBreaking::DividirTexto(c.text, c.divisor, c.thai), c.expected)
            << '"' << c.text << "\" / " << c.divisor << (c.thai ? " thai" : "");
    }
}

TEST(Utf8, DecodesCharactersAndReplacesMalformedBytes) {
    EXPECT_EQ(Utf8::Decode("aé中😀"), (std::u32string{U'a', U'é', U'中', U'😀'}));
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("aé中😀")), "aé中😀");
    struct Broken {
        std::string bytes;
        std::u32string expected;
    };
    const Broken cases[] = {
        {"\xC3", U"\uFFFD"},            // cut off
        {"a\x80z", U"a\uFFFDz"},        // stray continuation byte
        {"\xC0\xAF", U"\uFFFD"},        // over-long '/'
        {"\xED\xA0\x80", U"\uFFFD"},    // encoded surrogate
        {"\xE4\xB8x", U"\uFFFDx"},      // sequence broken by a new character
    };
    for (const Broken& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), c.expected) << testing::PrintToString(c.bytes);
}
