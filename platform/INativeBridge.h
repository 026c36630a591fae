#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class INativeObject;
using NativeObjectPtr = std::shared_ptr<INativeObject>;

/// A boxed value crossing the native boundary. `std::monostate` is the native null (an absent text
/// or array), and is also what a void call answers.
using NativeValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string,
                                 std::vector<std::int64_t>, NativeObjectPtr>;
using NativeArgs = std::vector<NativeValue>;

/// One object on the native side: an instance made from a class, or one the native side handed us.
class INativeObject {
public:
    virtual ~INativeObject() = default;

    /// The native class this object was made from.
    virtual const std::string& ClassName() const = 0;
    /// Calls a static method of this object's class by name; a void method answers null.
    virtual NativeValue CallStatic(std::string_view method, const NativeArgs& args) = 0;
    /// Calls an instance method by name.
    virtual NativeValue Call(std::string_view method, const NativeArgs& args) = 0;
};

/// The game's view of the engine's bridge to native classes. On a device it talks to the real
/// runtime; on a desktop it is served by an in-process stand-in (SimulatedDevice), so the code
/// written against it runs and is tested unchanged.
class INativeBridge {
public:
    /// What the native side calls back with: a method name and one text argument.
    using MessageHandler = std::function<void(std::string_view method, std::string_view data)>;

    virtual ~INativeBridge() = default;

    /// A new instance of `className` made with no constructor arguments; null when the class is missing.
    virtual NativeObjectPtr CreateInstance(std::string_view className) = 0;
    /// Calls a static method of `className` without making an instance; null when the class is missing.
    virtual NativeValue CallStatic(std::string_view className, std::string_view method, const NativeArgs& args) = 0;
    /// A static field of `className` (null when the class or field is missing).
    virtual NativeValue GetStaticField(std::string_view className, std::string_view field) = 0;
    /// Where the native plugins deliver their answers. The game passes every answer through its own
    /// list of entry points, so the native side cannot reach anything else.
    virtual void SetMessageHandler(MessageHandler handler) = 0;
};

/// Typed reads of a boxed answer: a value of another type (a native side that answers wrongly)
/// gives `fallback` rather than a crash.
template <class T> T NativeAs(const NativeValue& value, T fallback) {
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    return fallback;
}
