#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Component;
class DocumentReader;
class DocumentWriter;

/// What a document field holds; decides how it is written to and read from JSON.
enum class FieldKind {
    Int, Float, Bool, String, Enum, Vector2, Vector3, Vector4, Quaternion, Color, Curve,
    ObjectRef,    ///< a game object or component of the same document ({"ref": "<id or path>"})
    TemplateRef,  ///< another template, by asset path
    AssetRef,     ///< an asset by path, loaded through Resources
    List,         ///< an array or vector of one of the above
};

/// One editable field of a component type.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    FieldKind elementKind = FieldKind::Int;  ///< for lists
    /// Sets the field from `value`. Returns false with `error` filled for a value of the wrong shape.
    std::function<bool(Component&, const nlohmann::json& value, DocumentReader& reader, std::string& error)> read;
    /// The field's value as JSON.
    std::function<nlohmann::json(const Component&, DocumentWriter& writer)> write;
};

/// A method callable by name (Invoke, SendMessage): without an argument, or with one.
struct MethodInfo {
    std::function<void(Component&)> call;
    /// Takes the argument out of the std::any; false when it holds another type.
    std::function<bool(Component&, const std::any&)> callWithArgument;
    std::type_index argumentType = typeid(void);
};

/// A registered component type: its name in documents, how to make one, its fields and methods.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  ///< null for abstract types
    std::vector<FieldInfo> fields;
    std::map<std::string, MethodInfo, std::less<>> methods;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
};

}  // namespace engine
