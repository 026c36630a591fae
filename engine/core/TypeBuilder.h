#pragma once
#include <any>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"

namespace engine {

/// Fills a `TypeInfo` from a component's `Reflect` function: its editable fields and named methods.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    /// An editable field; its kind follows from the member's type (see FieldCodec).
    template <class F>
    TypeBuilder& Field(std::string name, F T::*member) {
        using Codec = FieldCodec<F>;
        FieldInfo field;
        field.name = name;
        field.kind = Codec::kKind;
        if constexpr (requires { Codec::kElementKind; }) field.elementKind = Codec::kElementKind;
        field.read = [member](Component& c, const nlohmann::json& value, DocumentReader& reader, std::string& error) {
            return Codec::Read(static_cast<T&>(c).*member, value, reader, error);
        };
        field.write = [member](const Component& c, DocumentWriter& writer) {
            return Codec::Write(static_cast<const T&>(c).*member, writer);
        };
        _info.fields.push_back(std::move(field));
        return *this;
    }

    /// A method callable by name (Invoke, InvokeRepeating, SendMessage).
    TypeBuilder& Method(std::string name, void (T::*method)()) {
        MethodInfo& m = _info.methods[std::move(name)];
        m.call = [method](Component& c) { (static_cast<T&>(c).*method)(); };
        return *this;
    }
    /// A method taking one argument, callable by SendMessage with a value of that type.
    template <class A>
    TypeBuilder& Method(std::string name, void (T::*method)(A)) {
        using Arg = std::decay_t<A>;
        MethodInfo& m = _info.methods[std::move(name)];
        m.argumentType = typeid(Arg);
        m.callWithArgument = [method](Component& c, const std::any& argument) {
            const Arg* value = std::any_cast<Arg>(&argument);
            if (!value) return false;
            (static_cast<T&>(c).*method)(*value);
            return true;
        };
        return *this;
    }

    /// Takes over the fields and methods registered for a base class (register the base first).
    template <class Base>
    TypeBuilder& Inherit();

private:
    TypeInfo& _info;
};

}  // namespace engine
