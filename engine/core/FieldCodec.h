/*
 * Converts component field values to and from JSON, with one template specialisation per supported
 * kind of field, picked at compile time from the field's type. Read checks the JSON's shape before
 * it converts, and reports a mismatch by returning false with a message in `error`. The list
 * codecs call the codec of their element type, so lists nest and pass their reader or writer down.
 * A reference by id or path is not settled during Read: it leaves a callback with the
 * DocumentReader that fills the field later. The helpers that assign references are declared early
 * but defined at the end, after GameObject.h is included, because they need its complete types.
 */
#pragma once
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Color.h"
#include "engine/core/DocumentReader.h"
#include "engine/core/DocumentWriter.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Quat.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class GameObject;
class Transform;

/// How a field of type T is read from and written to a document. Specialised below for every kind
/// of field a component may register; a type without a codec does not compile.
template <class T, class Enable = void>
struct FieldCodec {
    // The condition depends on T, so it fails only when a field type falls through to this primary
    // template, not when the header is merely included.
    static_assert(sizeof(T) == 0, "this field type cannot be reflected; see FieldCodec.h for the supported types");
};

namespace detail {
// Keeps error messages short. Text of up to 40 bytes is shown whole; 41 or more becomes the first
// 37 bytes plus three dots, 40 again.
inline std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}
// Hands `ok` back so a caller can test and report in one expression. `error` is written only on
// failure; callers that already know the input is wrong pass false just to build the message.
inline bool Expect(bool ok, const char* expected, const nlohmann::json& value, std::string& error) {
    if (!ok) error = fmt::format("expected {}, got {}", expected, Shown(value));
    return ok;
}
// `out` needs room for maxCount floats. Elements beyond the array's size keep what the caller put
// there, which is how a colour without alpha gets its default. A failure can leave `out` half
// filled, so callers read into a local buffer and copy it to the field only on success.
inline bool ReadFloats(const nlohmann::json& value, float* out, std::size_t minCount, std::size_t maxCount,
                       const char* expected, std::string& error) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount)
        return Expect(false, expected, value, error);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return Expect(false, expected, value, error);
        out[i] = value[i].get<float>();
        // Tested after the conversion because a number can be finite in the document and still
        // overflow a float: 1e39 becomes infinity here.
        if (!std::isfinite(out[i])) return Expect(false, expected, value, error);
    }
    return true;
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static constexpr FieldKind kKind = FieldKind::Bool;
    static bool Read(bool& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        if (!detail::Expect(v.is_boolean(), "true or false", v, error)) return false;
        out = v.get<bool>();
        return true;
    }
    static nlohmann::json Write(const bool& v, DocumentWriter&) { return v; }
};

// bool counts as an integral type in C++, so it is excluded here and left to its own codec.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr FieldKind kKind = FieldKind::Int;
    static bool Read(T& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        // The JSON library keeps whole and fractional numbers apart by how they are written, so 3
        // passes and 3.0 is refused.
        if (!detail::Expect(v.is_number_integer(), "a whole number", v, error)) return false;
        // Parsed non-negative numbers are stored as unsigned and negative ones as signed, so each
        // is compared in its own type without wrapping. For an 8-bit signed field 200 fails
        // against 127 and -129 fails against -128; for an unsigned field -1 takes the signed
        // branch and fails against 0.
        bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<T>::max())
                                           : v.get<long long>() >= static_cast<long long>(std::numeric_limits<T>::min()) &&
                                                 v.get<long long>() <= static_cast<long long>(std::numeric_limits<T>::max());
        if (!fits) {
            error = fmt::format("{} is out of range", detail::Shown(v));
            return false;
        }
        out = v.get<T>();
        return true;
    }
    static nlohmann::json Write(const T& v, DocumentWriter&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr FieldKind kKind = FieldKind::Float;
    static bool Read(T& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        // The type test must come first, since get<double>() throws on a value that is not a
        // number. Whole numbers pass as well: 3 reads as 3.0.
        if (!detail::Expect(v.is_number() && std::isfinite(v.get<double>()), "a number", v, error)) return false;
        out = v.get<T>();
        return true;
    }
    static nlohmann::json Write(const T& v, DocumentWriter&) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static constexpr FieldKind kKind = FieldKind::String;
    static bool Read(std::string& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        if (!detail::Expect(v.is_string(), "a text", v, error)) return false;
        out = v.get<std::string>();
        return true;
    }
    static nlohmann::json Write(const std::string& v, DocumentWriter&) { return v; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind kKind = FieldKind::Enum;
    static bool Read(E& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        // A number is taken as it is, without a look at the registered names. Write falls back to
        // a number for a value without a name, so this branch is what reads such a value back.
        if (v.is_number_integer()) {
            out = static_cast<E>(v.get<long long>());
            return true;
        }
        long long value = 0;
        if (v.is_string() && EnumNames::Value(typeid(E), v.get<std::string>(), value)) {
            out = static_cast<E>(value);
            return true;
        }
        std::string choices = EnumNames::Choices(typeid(E));
        // An enum without registered names gives "expected a number, got ..."; otherwise the
        // message lists the choices after "expected one of".
        error = fmt::format("expected {}{}, got {}", choices.empty() ? "a number" : "one of ", choices, detail::Shown(v));
        return false;
    }
    static nlohmann::json Write(const E& v, DocumentWriter&) {
        // An empty result means that the value has no name. The number is written instead, so the
        // value is not lost.
        std::string name = EnumNames::Name(typeid(E), static_cast<long long>(v));
        if (!name.empty()) return name;
        return static_cast<long long>(v);
    }
};

template <>
struct FieldCodec<Vector2> {
    static constexpr FieldKind kKind = FieldKind::Vector2;
    static bool Read(Vector2& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        float f[2] = {};
        // Equal minimum and maximum demand exactly two numbers. The field is assigned only after
        // all of them passed, so a failed read leaves it unchanged.
        if (!detail::ReadFloats(v, f, 2, 2, "[x, y]", error)) return false;
        out = {f[0], f[1]};
        return true;
    }
    // The braces build a JSON array. The library makes an object from a brace list only when every
    // element is itself a pair that starts with a string, and these are plain numbers.
    static nlohmann::json Write(const Vector2& v, DocumentWriter&) { return {v.x, v.y}; }
};

template <>
struct FieldCodec<Vector3> {
    static constexpr FieldKind kKind = FieldKind::Vector3;
    static bool Read(Vector3& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        float f[3] = {};
        if (!detail::ReadFloats(v, f, 3, 3, "[x, y, z]", error)) return false;
        out = {f[0], f[1], f[2]};
        return true;
    }
    static nlohmann::json Write(const Vector3& v, DocumentWriter&) { return {v.x, v.y, v.z}; }
};

template <>
struct FieldCodec<Vector4> {
    static constexpr FieldKind kKind = FieldKind::Vector4;
    static bool Read(Vector4& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        float f[4] = {};
        if (!detail::ReadFloats(v, f, 4, 4, "[x, y, z, w]", error)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static nlohmann::json Write(const Vector4& v, DocumentWriter&) { return {v.x, v.y, v.z, v.w}; }
};

/// Rotations are written as Euler degrees [x, y, z]; [x, y, z, w] quaternions are read too.
template <>
struct FieldCodec<Quaternion> {
    static constexpr FieldKind kKind = FieldKind::Quaternion;
    static bool Read(Quaternion& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        float f[4] = {};
        // The count alone decides the meaning: three numbers are Euler degrees, four are a
        // quaternion.
        if (!detail::ReadFloats(v, f, 3, 4, "Euler degrees [x, y, z] or a quaternion [x, y, z, w]", error))
            return false;
        if (v.size() == 3) {
            out = Quat::Euler(f[0], f[1], f[2]);
            return true;
        }
        // The constructor takes w first while the document stores it last, hence f[3] in front.
        // [0, 0, 0, 1] becomes w = 1 with a zero vector part, the identity.
        Quaternion q(f[3], f[0], f[1], f[2]);
        // Tested before normalising, because scaling up a length this close to zero would turn
        // rounding noise into an arbitrary rotation. Other lengths are accepted and scaled to 1,
        // so [0, 0, 0, 2] reads as the identity too.
        if (glm::length(q) < 1e-6f) {
            error = "a quaternion of length zero is not a rotation";
            return false;
        }
        out = glm::normalize(q);
        return true;
    }
    static nlohmann::json Write(const Quaternion& q, DocumentWriter&) {
        // Rounded to 1/10000 of a degree, so writing a document read back from one gives the same text.
        Vector3 e = Quat::EulerAngles(q);
        // Works in double so the scaling adds no float error of its own. 29.99998 becomes
        // 299999.8, rounds to 300000 and gives 30. 359.99997 rounds up to 360 and is written as 0,
        // the same angle. -0.00001 rounds to -0, which compares equal to 0 and is replaced by
        // plain 0.
        auto round = [](float d) {
            double r = std::round(static_cast<double>(d) * 1e4) / 1e4;
            return r >= 360.0 || r == 0.0 ? 0.0 : r;  // no -0 and no 360
        };
        return {round(e.x), round(e.y), round(e.z)};
    }
};

/// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static constexpr FieldKind kKind = FieldKind::Color;
    static bool Read(Color& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        if (v.is_string()) {
            std::string s = v.get<std::string>();
            unsigned r = 0, g = 0, b = 0, a = 255;
            int n = 0;
            // sscanf alone is too lenient: %2x skips spaces, accepts a sign and stops early on
            // short input. Fixing the length and the character set first means that each pair is
            // two real hex digits.
            bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                      s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
            // Seven characters fill three values and leave `a` at 255, so n is 3 and the colour is
            // opaque; nine fill all four. "#FF8000" gives 255, 128, 0, which is about 1, 0.502, 0
            // with alpha 1.
            if (ok) n = std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a);
            if (!ok || n < 3) return detail::Expect(false, "\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]", v, error);
            out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
            return true;
        }
        // The last 1 is the alpha that remains when the array has only three numbers.
        float f[4] = {0, 0, 0, 1};
        if (!detail::ReadFloats(v, f, 3, 4, "\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]", error)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    // The array form is the only one written, so a colour read from "#RRGGBB" text comes back out
    // as four numbers.
    static nlohmann::json Write(const Color& c, DocumentWriter&) { return {c.r, c.g, c.b, c.a}; }
};

/// Curves are {"keys": [[time, value], [time, value, inTangent, outTangent], ...]}.
template <>
struct FieldCodec<AnimationCurve> {
    static constexpr FieldKind kKind = FieldKind::Curve;
    static bool Read(AnimationCurve& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        const char* expected = "{\"keys\": [[time, value, inTangent, outTangent], ...]}";
        // The order of the tests matters: indexing a const JSON object with a key it lacks is
        // undefined, so contains() has to run before v["keys"].
        if (!v.is_object() || !v.contains("keys") || !v["keys"].is_array()) return detail::Expect(false, expected, v, error);
        // Keys are gathered in a local list, so a bad key halfway through leaves the field's old
        // curve in place.
        std::vector<Keyframe> keys;
        for (const auto& k : v["keys"]) {
            float f[4] = {};
            if (!detail::ReadFloats(k, f, 2, 4, expected, error)) return false;
            // Tangents left out become 0: [1, 5] is time 1, value 5 with two flat tangents, and
            // [1, 5, 2] sets only the incoming one to 2.
            keys.push_back({f[0], f[1], k.size() > 2 ? f[2] : 0.0f, k.size() > 3 ? f[3] : 0.0f});
        }
        out = AnimationCurve(std::move(keys));
        return true;
    }
    static nlohmann::json Write(const AnimationCurve& c, DocumentWriter&) {
        nlohmann::json keys = nlohmann::json::array();
        for (const Keyframe& k : c.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
        // The outer braces hold one pair that starts with a string, so the library builds the
        // object {"keys": [...]} and not an array.
        return {{"keys", keys}};
    }
};

template <>
struct FieldCodec<TemplateRef> {
    static constexpr FieldKind kKind = FieldKind::TemplateRef;
    static bool Read(TemplateRef& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        // Null clears the field, and Write returns null for an empty reference, so "nothing
        // chosen" survives a round trip.
        if (v.is_null()) {
            out = {};
            return true;
        }
        if (!detail::Expect(v.is_string(), "a template path or null", v, error)) return false;
        out.path = v.get<std::string>();
        return true;
    }
    static nlohmann::json Write(const TemplateRef& r, DocumentWriter&) {
        if (r.empty()) return nullptr;
        return r.path;
    }
};

// Only the path goes into the document. The asset type comes from the field's declaration, and
// reading stores the path without loading anything.
template <class T>
struct FieldCodec<AssetRef<T>> {
    static constexpr FieldKind kKind = FieldKind::AssetRef;
    static bool Read(AssetRef<T>& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        if (v.is_null()) {
            out = {};
            return true;
        }
        if (!detail::Expect(v.is_string(), "an asset path or null", v, error)) return false;
        out.path = v.get<std::string>();
        return true;
    }
    static nlohmann::json Write(const AssetRef<T>& r, DocumentWriter&) {
        if (r.empty()) return nullptr;
        return r.path;
    }
};

namespace detail {
// Resolves a referenced game object to the field's type (the object, its transform, a component).
template <class T>
bool AssignReference(Ref<T>& out, GameObject* target, std::string& error);
// The same for a live object named by handle (in-memory copies keep references to outside objects).
template <class T>
bool AssignExternal(Ref<T>& out, Object* target, std::string& error);
}  // namespace detail

/// References to objects of the same document: {"ref": "<id or path>"} or null.
template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr FieldKind kKind = FieldKind::ObjectRef;
    // Null and live handles are settled at once; an id or path is only queued. For the queued
    // form, true means that the JSON was well formed, not that the target was found.
    static bool Read(Ref<T>& out, const nlohmann::json& v, DocumentReader& reader, std::string& error) {
        if (v.is_null()) {
            out.Reset();
            return true;
        }
        if (v.is_object() && v.contains("external")) {
            const auto& h = v["external"];
            // Refused before its shape is looked at. A slot and generation identify an object only
            // in the running program's object table, so they mean nothing in a stored document.
            if (!reader.allowExternal()) {
                error = "references to live objects ({\"external\": ...}) are only for copies made in memory";
                return false;
            }
            if (!h.is_array() || h.size() != 2 || !h[0].is_number_unsigned() || !h[1].is_number_unsigned())
                return detail::Expect(false, "{\"external\": [slot, generation]}", v, error);
            ObjectHandle handle{h[0].get<std::uint32_t>(), h[1].get<std::uint32_t>()};
            // A target destroyed since the copy was written reads as null, like any Ref.
            return detail::AssignExternal(out, ObjectTable::Resolve(handle), error);
        }
        if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string())
            return detail::Expect(false, "{\"ref\": \"<id or path>\"} or null", v, error);
        // The callback keeps the field's raw address, so the object or list that holds the field
        // must not move or be freed until the reader has run it. It reports through its own `e`,
        // because the `error` of this call may be gone by then.
        Ref<T>* field = &out;
        reader.DeferReference(v["ref"].get<std::string>(), [field](GameObject* target, std::string& e) {
            return detail::AssignReference(*field, target, e);
        });
        return true;
    }
    static nlohmann::json Write(const Ref<T>& r, DocumentWriter& writer) { return writer.ReferenceTo(r.Get()); }
};

/// Arrays and lists of any of the above.
template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr FieldKind kKind = FieldKind::List;
    static constexpr FieldKind kElementKind = FieldCodec<T>::kKind;
    static bool Read(std::vector<T>& out, const nlohmann::json& v, DocumentReader& reader, std::string& error) {
        if (!detail::Expect(v.is_array(), "a list", v, error)) return false;
        // References keep pointers to the elements: size the list once, then fill it in place.
        out.clear();
        // Growing from empty gives each element a fresh default value, so nothing of the previous
        // list remains. An append or resize during the loop could reallocate and leave queued
        // references pointing at freed elements.
        out.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!FieldCodec<T>::Read(out[i], v[i], reader, error)) {
                // Each level of nesting adds its index in front, so a bad value in a list of lists
                // reads "element 2: element 0: expected ...". The elements before the failing one
                // stay filled.
                error = fmt::format("element {}: {}", i, error);
                return false;
            }
        }
        return true;
    }
    static nlohmann::json Write(const std::vector<T>& v, DocumentWriter& writer) {
        // Starts as an explicit array because a default JSON value is null; an empty list is
        // written as [] and Read accepts it again.
        nlohmann::json out = nlohmann::json::array();
        for (const T& e : v) out.push_back(FieldCodec<T>::Write(e, writer));
        return out;
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static constexpr FieldKind kKind = FieldKind::List;
    static constexpr FieldKind kElementKind = FieldCodec<T>::kKind;
    static bool Read(std::array<T, N>& out, const nlohmann::json& v, DocumentReader& reader, std::string& error) {
        // The size is fixed, so a shorter or longer list is refused before any element is touched.
        // The temporary message lives until the full expression ends, which covers the use of its
        // c_str().
        if (!v.is_array() || v.size() != N) return detail::Expect(false, fmt::format("a list of {}", N).c_str(), v, error);
        for (std::size_t i = 0; i < N; ++i)
            if (!FieldCodec<T>::Read(out[i], v[i], reader, error)) {
                error = fmt::format("element {}: {}", i, error);
                return false;
            }
        return true;
    }
    static nlohmann::json Write(const std::array<T, N>& v, DocumentWriter& writer) {
        nlohmann::json out = nlohmann::json::array();
        for (const T& e : v) out.push_back(FieldCodec<T>::Write(e, writer));
        return out;
    }
};

}  // namespace engine

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::detail {

template <class T>
bool AssignReference(Ref<T>& out, GameObject* target, std::string& error) {
    // No target is a valid result: the field is cleared and the read succeeds.
    if (!target) {
        out.Reset();
        return true;
    }
    // The choice must be made at compile time, since GetComponent<GameObject> would not compile: a
    // game object is not a component. A Transform field takes the other branch, where GetComponent
    // returns the object's transform.
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
        out = target;
        return true;
    } else {
        // With several components of the type on the target, the one attached first is taken.
        T* component = target->GetComponent<T>();
        if (!component) {
            error = fmt::format("'{}' has no component of the field's type", target->name());
            return false;
        }
        out = component;
        return true;
    }
}

template <class T>
bool AssignExternal(Ref<T>& out, Object* target, std::string& error) {
    if (!target) {
        out.Reset();
        return true;
    }
    // The direct cast comes first to keep the exact object. If an object carries two components of
    // type T and the handle names the second, going through its game object would give the first.
    if (T* exact = dynamic_cast<T*>(target)) {
        out = exact;
        return true;
    }
    // Otherwise the field is resolved through the target's game object, or the one that owns the
    // target component. If there is neither, `go` stays null and AssignReference clears the field.
    GameObject* go = dynamic_cast<GameObject*>(target);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(target)) go = c->gameObject();
    }
    return AssignReference(out, go, error);
}

}  // namespace engine::detail
