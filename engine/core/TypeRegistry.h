#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace engine {

template <class T>
class TypeBuilder;

/// The table of component types that documents (templates, scenes) may name, and their reflected
/// fields and methods. Each type registers once, next to its class:
///
///     // CarHorn.h
///     class CarHorn : public engine::Component {
///     public:
///         static void Reflect(engine::TypeBuilder<CarHorn>& type);
///         void Honk();
///     private:
///         float _volume = 1.0f;
///     };
///     // CarHorn.cpp
///     void CarHorn::Reflect(engine::TypeBuilder<CarHorn>& type) {
///         type.Field("volume", &CarHorn::_volume).Method("Honk", &CarHorn::Honk);
///     }
///     CITYDRIVE_REGISTER_COMPONENT(CarHorn)
///
/// A static library drops an object file nothing refers to, and with it its registration: a module
/// whose components are only named by documents also calls `TypeRegistry::Register<T>()` from a
/// registration function of its own (the program calls it at start-up), or the program links the
/// module whole. Registering twice is harmless.
class TypeRegistry {
public:
    /// Registers T (a Component with `static void Reflect(TypeBuilder<T>&)`, or without fields) under
    /// `name`. Returns the entry.
    template <class T>
    static const TypeInfo& Register(std::string name);

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    /// The registered type of `component`'s dynamic type, or null.
    static const TypeInfo* Of(const Component& component);
    /// Every registered name (sorted), for error messages and tools.
    static std::vector<std::string> Names();

private:
    static TypeInfo& Insert(TypeInfo info);
};

}  // namespace engine

#include "engine/core/TypeBuilder.h"

namespace engine {

template <class T>
const TypeInfo& TypeRegistry::Register(std::string name) {
    if (const TypeInfo* existing = Find(std::type_index(typeid(T)))) return *existing;
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    TypeBuilder<T> builder(info);
    if constexpr (requires { T::Reflect(builder); }) T::Reflect(builder);
    return Insert(std::move(info));
}

}  // namespace engine

/// Registers a component type under its class name when the program starts.
#define CITYDRIVE_REGISTER_COMPONENT(Type)                                                   \
    namespace {                                                                              \
    [[maybe_unused]] const ::engine::TypeInfo& citydriveRegistered##Type =                   \
        ::engine::TypeRegistry::Register<Type>(#Type);                                       \
    }

namespace engine {

template <class T>
template <class Base>
TypeBuilder<T>& TypeBuilder<T>::Inherit() {
    static_assert(std::is_base_of_v<Base, T>, "Inherit takes a base class of the registered type");
    if (const TypeInfo* base = TypeRegistry::Find(std::type_index(typeid(Base)))) {
        for (const FieldInfo& f : base->fields)
            if (!_info.FindField(f.name)) _info.fields.push_back(f);
        for (const auto& [name, method] : base->methods) _info.methods.emplace(name, method);
    }
    return *this;
}

}  // namespace engine
