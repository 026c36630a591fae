// The link opener accepts only https addresses with a host; headless it records what it opened.
#include <gtest/gtest.h>

#include "platform/UrlOpener.h"

namespace {

// Each row is a complete call to Open, and the newline and space rows show that a good scheme and
// host are not enough.
TEST(UrlOpener, OpensOnlyHttpsAddresses) {
    UrlOpener::SetDesktop(false);
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://citydrive.invalid/privacy", true},
        {"https://example.org/terms?lang=es#top", true},
        {"http://example.org/privacy", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///no-host", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"", false},
        {"--help https://example.org", false},
    };
    for (const auto& c : cases) {
        // The list keeps the entries of earlier rows, so growth is measured: one for an accepted
        // address, none for a refused one.
        const std::size_t before = UrlOpener::Opened().size();
        EXPECT_EQ(UrlOpener::Open(c.url), c.opened) << c.url;
        EXPECT_EQ(UrlOpener::Opened().size(), before + (c.opened ? 1u : 0u)) << c.url;
        // After a refusal the last entry still belongs to an earlier row.
        if (c.opened) {
            EXPECT_EQ(UrlOpener::Opened().back(), c.url);
        }
    }
}

}  // namespace
