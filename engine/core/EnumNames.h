#pragma once
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

/// Names of an enumeration's members, so documents can write "Freeride" instead of 0.
/// Register once next to the enum: `engine::EnumNames::Register<eMission>({{"Freeride", 0}, ...});`
/// (documents may also use the numbers; an unregistered enum reads numbers only).
class EnumNames {
public:
    using Table = std::vector<std::pair<std::string, long long>>;

    template <class E>
    static bool Register(Table names) {
        return RegisterTable(typeid(E), std::move(names));
    }
    /// The value of `name`, or false.
    static bool Value(std::type_index type, std::string_view name, long long& value);
    /// The name of `value`, or empty.
    static std::string Name(std::type_index type, long long value);
    /// The registered names of the type, joined with ", " (for error messages).
    static std::string Choices(std::type_index type);

private:
    static bool RegisterTable(std::type_index type, Table names);
};

}  // namespace engine
