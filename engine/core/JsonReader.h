#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

/// How much of a JSON document from outside (a stored file, a downloaded value, an asset) is read.
struct JsonLimits {
    std::size_t maxBytes = 4u << 20;  ///< longer texts are refused before parsing
    int maxDepth = 64;                ///< objects and arrays nested deeper are refused
};

/// Parses JSON from outside the program with its size and nesting depth bounded.
///
/// The depth is checked while the parser runs (its event interface), before a deep tree exists, so
/// nothing later (a dump, a reader walking the tree by recursion) can be driven past a fixed depth
/// by what the file holds. `source` names the file or value in the error.
class JsonReader {
public:
    /// The document, or nothing with the reason in `error` ("<source>: ...").
    template <class Json = nlohmann::json>
    static std::optional<Json> Parse(std::string_view text, std::string_view source, std::string* error = nullptr,
                                     const JsonLimits& limits = {}) {
        Json result;
        std::string why;
        if (text.size() > limits.maxBytes) {
            why = fmt::format("{} bytes, more than the {} allowed", text.size(), limits.maxBytes);
        } else {
            Bounded<Json> handler(result, limits.maxDepth);
            const bool ok = Json::sax_parse(text, &handler, nlohmann::detail::input_format_t::json, /*strict=*/true,
                                            /*ignore_comments=*/false);
            if (!ok) why = handler.tooDeep ? fmt::format("nested deeper than {} levels", limits.maxDepth)
                                           : "not valid JSON (" + handler.reason + ")";
        }
        if (why.empty()) return result;
        if (error) *error = fmt::format("{}: {}", source, why);
        return std::nullopt;
    }

private:
    // The library's tree builder with a depth count in front; returning false stops the parser.
    template <class Json>
    struct Bounded {
        using Dom = nlohmann::detail::json_sax_dom_parser<Json>;
        using number_integer_t = typename Json::number_integer_t;
        using number_unsigned_t = typename Json::number_unsigned_t;
        using number_float_t = typename Json::number_float_t;
        using string_t = typename Json::string_t;
        using binary_t = typename Json::binary_t;

        Bounded(Json& root, int limit) : dom(root, /*allow_exceptions=*/false), maxDepth(limit) {}

        bool null() { return dom.null(); }
        bool boolean(bool v) { return dom.boolean(v); }
        bool number_integer(number_integer_t v) { return dom.number_integer(v); }
        bool number_unsigned(number_unsigned_t v) { return dom.number_unsigned(v); }
        bool number_float(number_float_t v, const string_t& s) { return dom.number_float(v, s); }
        bool string(string_t& v) { return dom.string(v); }
        bool binary(binary_t& v) { return dom.binary(v); }
        bool start_object(std::size_t n) { return Enter() && dom.start_object(n); }
        bool key(string_t& v) { return dom.key(v); }
        bool end_object() { return --depth, dom.end_object(); }
        bool start_array(std::size_t n) { return Enter() && dom.start_array(n); }
        bool end_array() { return --depth, dom.end_array(); }
        template <class Exception>
        bool parse_error(std::size_t, const std::string&, const Exception& e) {
            reason = e.what();
            return false;
        }

        bool Enter() {
            if (++depth <= maxDepth) return true;
            tooDeep = true;
            return false;
        }

        Dom dom;
        int maxDepth;
        int depth = 0;
        bool tooDeep = false;
        std::string reason;
    };
};

}  // namespace engine
