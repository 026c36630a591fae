#pragma once
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"

namespace engine {

/// A generation-checked handle to an engine object (a `GameObject` or a `Component`).
///
/// Reads as null once its target is destroyed, so holding one across frames is always safe, where a
/// raw pointer would dangle. Copying is as cheap as copying two integers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _handle(object ? static_cast<const Object*>(object)->handle() : ObjectHandle{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _handle(other.handle()) {}

    /// The target, or null when it was never set or has been destroyed.
    T* Get() const { return static_cast<T*>(ObjectTable::Resolve(_handle)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    void Reset() { _handle = {}; }
    ObjectHandle handle() const { return _handle; }

    /// Same target (two destroyed targets compare equal to null and so to each other).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const Object*>(Get()) == static_cast<const Object*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    ObjectHandle _handle;
};

}  // namespace engine
