#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonReader.h"

using engine::JsonReader;

namespace {

std::string Nested(int depth, const char* open = "[", const char* close = "]") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

}  // namespace

// Texts past the limits are refused with the source named, before a deep tree exists; texts within
// them read as the library reads them.
TEST(JsonReader, BoundsDepthAndSizeAndNamesTheSource) {
    const engine::JsonLimits limits{.maxBytes = 1u << 20, .maxDepth = 32};
    const struct {
        const char* what;
        std::string text;
        const char* error;  // empty: accepted
    } cases[] = {
        {"an object", R"({"a": [1, {"b": null}], "c": "x"})", ""},
        {"exactly the depth", Nested(32), ""},
        {"one level past it", Nested(33), "nested deeper than 32 levels"},
        {"50,000 arrays", Nested(50000), "nested deeper than 32 levels"},
        {"50,000 objects", Nested(50000, "{\"a\":", "}"), "nested deeper than 32 levels"},
        {"deep inside a member", "{\"a\":" + Nested(40) + "}", "nested deeper than 32 levels"},
        {"brackets inside a text count for nothing", "[\"" + std::string(100, '[') + "\"]", ""},
        {"over the size", "\"" + std::string(1u << 20, 'x') + "\"", "bytes, more than the 1048576 allowed"},
        {"not JSON", "{\"a\": ", "not valid JSON"},
        {"trailing text", "{} x", "not valid JSON"},
        {"huge numbers are numbers", "[1e308, -1e308, 18446744073709551616, -9223372036854775808, 1e20]", ""},
        {"a number past double range", "[1e400]", "number overflow"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto parsed = JsonReader::Parse(c.text, "remote_config.json", &error, limits);
        if (*c.error == '\0') {
            EXPECT_TRUE(parsed) << c.what << ": " << error;
            if (parsed) {
                EXPECT_EQ(*parsed, nlohmann::json::parse(c.text)) << c.what;
            }
        } else {
            EXPECT_FALSE(parsed) << c.what;
            EXPECT_NE(error.find("remote_config.json: "), std::string::npos) << c.what << ": " << error;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        }
    }
}
