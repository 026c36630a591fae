/*
 * Keeps the component types in one process-wide table, reached by name for documents and by C++
 * type for live components. Insert moves a filled TypeInfo to the heap and points both maps at it;
 * Find and Of read those maps and answer null for an unknown key. Nothing here removes an entry,
 * so returned pointers last as long as the table.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// `types` owns the entries and the maps only borrow them, so an entry must leave both maps before
// it is freed.
struct Tables {
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::map<std::type_index, TypeInfo*> byType;
};
Tables& GetTables() {
    // Built on the first call, so registrations that run during static initialization find it
    // ready whatever their order.
    static Tables tables;
    return tables;
}
}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    auto it = methods.find(methodName);
    return it == methods.end() ? nullptr : &it->second;
}

TypeInfo& TypeRegistry::Insert(TypeInfo info) {
    Tables& t = GetTables();
    if (auto clash = t.byName.find(info.name); clash != t.byName.end())
        Log::Warning(fmt::format("TypeRegistry: the name '{}' now names another type; documents get the newer one",
                                 info.name));
    // After a name clash the older entry stays owned and can still be found by its C++ type.
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* raw = owned.get();
    t.types.push_back(std::move(owned));
    t.byName[raw->name] = raw;
    t.byType[raw->type] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Tables& t = GetTables();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    Tables& t = GetTables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Of(const Component& component) { return Find(std::type_index(typeid(component))); }

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, info] : GetTables().byName) names.push_back(name);
    return names;
}

}  // namespace engine
