/*
 * Turns a server-supplied JSON text into typed values that overwrite defaults the caller has
 * already set. Open removes trailing commas, parses within limits and wraps the resulting object
 * in a reader. Each typed read then looks its member up through Find and writes the target only
 * when the value converts. A missing or null member is passed over silently, while one of the
 * wrong kind is logged through WarnUnusable. Child copies a nested object into a reader of its
 * own, so parent and child have independent lifetimes.
 */
#include "platform/RemoteJsonReader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace {

// Folds only the ASCII letters A to Z. Other bytes, including those of accented UTF-8 letters,
// must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The whole text must be the number: "5" gives 5, while "5x", " 5" and an empty text give nothing.
// The finite check is needed because from_chars also reads "inf" and "nan".
std::optional<double> NumberFromText(const std::string& text) {
    double value = 0.0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A number member, also given as a number inside a string.
std::optional<double> AsNumber(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return NumberFromText(value.get<std::string>());
    return std::nullopt;
}

std::optional<int> AsInt(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        // nlohmann reports unsigned numbers as integers too. They are compared as unsigned, since
        // a value above the signed 64-bit maximum would turn negative when read as std::int64_t
        // and could slip past the upper bound.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        const auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    // A whole number written as 5.0 or "5" is still a whole number; 5.5 is not.
    const std::optional<double> number = AsNumber(value);
    if (!number || std::trunc(*number) != *number) return std::nullopt;
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. For example, 3e9 is whole but ends here.
    if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

std::optional<RemoteJsonReader> RemoteJsonReader::Open(std::string_view text, std::string_view record) {
    // A remote value comes from a server: its size and depth are bounded before a tree is built.
    std::string why;
    // The size limit, 1u << 20 or 1048576 bytes, is applied to the text after its trailing commas
    // are gone.
    std::optional<nlohmann::json> document =
        engine::JsonReader::Parse(StripTrailingCommas(text), record, &why, {.maxBytes = 1u << 20, .maxDepth = 32});
    if (!document || !document->is_object()) {
        engine::Log::Warning(fmt::format("Remote record {}: the text is not a JSON object{}; using its defaults.", record,
                                         why.empty() ? "" : " (" + why + ")"));
        return std::nullopt;
    }
    return RemoteJsonReader(std::move(*document), std::string(record));
}

std::string RemoteJsonReader::StripTrailingCommas(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out.push_back(c);
            // An escape is copied as a pair, so the quote in \" does not end the string and commas
            // after it are still treated as text.
            if (c == '\\' && i + 1 < text.size()) {
                out.push_back(text[++i]);
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') inString = true;
        if (c == ',') {
            // Looks past JSON's four blank characters for a closing mark. Only the comma is
            // dropped: "[1, ]" becomes "[1 ]". In "[1,,]" the first comma is followed by another
            // comma and stays, so the text remains invalid JSON.
            std::size_t next = i + 1;
            while (next < text.size() && (text[next] == ' ' || text[next] == '\t' || text[next] == '\n' || text[next] == '\r'))
                ++next;
            if (next < text.size() && (text[next] == '}' || text[next] == ']')) continue;
        }
        out.push_back(c);
    }
    return out;
}

// The pointer leads into _object, so it must not be kept longer than this reader. Null means that
// no spelling of the name is present.
const nlohmann::json* RemoteJsonReader::Find(std::string_view member) const {
    // An exact match wins over one that differs only in letter case.
    if (const auto it = _object.find(std::string(member)); it != _object.end()) return &*it;
    for (const auto& [key, value] : _object.items())
        if (EqualsIgnoreCase(key, member)) return &value;
    return nullptr;
}

void RemoteJsonReader::WarnUnusable(std::string_view member) const {
    engine::Log::Warning(fmt::format("Remote record {}: member {} has an unusable value; keeping its default.", _record, member));
}

void RemoteJsonReader::Read(std::string_view member, bool& value) const {
    const nlohmann::json* found = Find(member);
    if (found == nullptr || found->is_null()) return;
    // Accepts a JSON boolean or the words true and false in any letter case. The numbers 1 and 0
    // are unusable here and leave the target as it was.
    if (found->is_boolean()) {
        value = found->get<bool>();
    } else if (found->is_string() && EqualsIgnoreCase(found->get<std::string>(), "true")) {
        value = true;
    } else if (found->is_string() && EqualsIgnoreCase(found->get<std::string>(), "false")) {
        value = false;
    } else {
        WarnUnusable(member);
    }
}

void RemoteJsonReader::Read(std::string_view member, int& value) const {
    const nlohmann::json* found = Find(member);
    if (found == nullptr || found->is_null()) return;
    if (const std::optional<int> number = AsInt(*found)) {
        value = *number;
    } else {
        WarnUnusable(member);
    }
}

void RemoteJsonReader::Read(std::string_view member, float& value) const {
    const nlohmann::json* found = Find(member);
    if (found == nullptr || found->is_null()) return;
    const std::optional<double> number = AsNumber(*found);
    // Compares as double first, since casting a value beyond the float range is undefined. For
    // example, 1e39 fits a double but is refused here.
    if (number && std::abs(*number) <= std::numeric_limits<float>::max()) {
        value = static_cast<float>(*number);
    } else {
        WarnUnusable(member);
    }
}

void RemoteJsonReader::Read(std::string_view member, std::string& value) const {
    const nlohmann::json* found = Find(member);
    if (found == nullptr || found->is_null()) return;
    if (found->is_string()) {
        value = found->get<std::string>();
    } else {
        WarnUnusable(member);
    }
}

// False covers both an absent member and an unusable one, and the latter has already been logged,
// so ReadEnum just returns. The enumeration's own bounds are checked there, not here.
bool RemoteJsonReader::ReadEnumNumber(std::string_view member, int& number) const {
    const nlohmann::json* found = Find(member);
    if (found == nullptr || found->is_null()) return false;
    if (const std::optional<int> read = AsInt(*found)) {
        number = *read;
        return true;
    }
    WarnUnusable(member);
    return false;
}

std::optional<RemoteJsonReader> RemoteJsonReader::Child(std::string_view member) const {
    const nlohmann::json* found = Find(member);
    if (found == nullptr || found->is_null()) return std::nullopt;
    if (!found->is_object()) {
        WarnUnusable(member);
        return std::nullopt;
    }
    // The dotted name gives later warnings the full path: member "b" of record "A" is reported as
    // "A.b".
    return RemoteJsonReader(*found, fmt::format("{}.{}", _record, member));
}
