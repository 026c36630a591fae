#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// Reads the JSON text of a remote value into a plain record, the lenient way remote texts need:
/// member names match without regard to letter case, a comma after the last member is accepted,
/// members the text lacks (or gives with an unusable value) keep the record's own defaults, and an
/// enumeration may come as its number or as a number inside a string. Text that is not a JSON
/// object leaves the whole record at its defaults; both cases are logged as warnings.
class RemoteJsonReader {
public:
    /// Nothing (and a warning naming `record`) when `text` is not a JSON object.
    static std::optional<RemoteJsonReader> Open(std::string_view text, std::string_view record);

    void Read(std::string_view member, bool& value) const;
    void Read(std::string_view member, int& value) const;
    void Read(std::string_view member, float& value) const;
    void Read(std::string_view member, std::string& value) const;
    /// An enumeration given by number; a number outside [first, last] keeps the default.
    template <class E> void ReadEnum(std::string_view member, E& value, E first, E last) const {
        int number = static_cast<int>(value);
        if (!ReadEnumNumber(member, number)) return;
        if (number < static_cast<int>(first) || number > static_cast<int>(last)) {
            WarnUnusable(member);
            return;
        }
        value = static_cast<E>(number);
    }
    /// The nested object `member`, read the same way; nothing when absent or not an object.
    std::optional<RemoteJsonReader> Child(std::string_view member) const;

    /// `text` without commas that directly precede a closing brace or bracket (outside strings).
    static std::string StripTrailingCommas(std::string_view text);

private:
    RemoteJsonReader(nlohmann::json object, std::string record)
        : _object(std::move(object)), _record(std::move(record)) {}
    const nlohmann::json* Find(std::string_view member) const;
    bool ReadEnumNumber(std::string_view member, int& number) const;
    void WarnUnusable(std::string_view member) const;

    nlohmann::json _object;
    std::string _record;
};
