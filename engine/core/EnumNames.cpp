/*
 * Maps enum types to name tables and looks them up in either direction by linear search, in
 * registration order.
 */
#include "engine/core/EnumNames.h"

#include <map>

namespace engine {
namespace {
// A function-local static is built on first use, so registrations made during static
// initialisation find a ready map whatever the order of the source files.
std::map<std::type_index, EnumNames::Table>& Tables() {
    static std::map<std::type_index, EnumNames::Table> tables;
    return tables;
}
}  // namespace

bool EnumNames::RegisterTable(std::type_index type, Table names) {
    // Registering a type again replaces its whole table.
    Tables()[type] = std::move(names);
    return true;
}

// Leaves `value` untouched when the type or name is unknown.
bool EnumNames::Value(std::type_index type, std::string_view name, long long& value) {
    auto it = Tables().find(type);
    if (it == Tables().end()) return false;
    for (const auto& [n, v] : it->second)
        if (n == name) {
            value = v;
            return true;
        }
    return false;
}

std::string EnumNames::Name(std::type_index type, long long value) {
    auto it = Tables().find(type);
    if (it == Tables().end()) return {};
    // When several names share a value, the one listed first is returned.
    for (const auto& [n, v] : it->second)
        if (v == value) return n;
    return {};
}

std::string EnumNames::Choices(std::type_index type) {
    auto it = Tables().find(type);
    if (it == Tables().end()) return {};
    std::string out;
    for (const auto& entry : it->second) {
        if (!out.empty()) out += ", ";
        out += entry.first;
    }
    return out;
}

}  // namespace engine
