/*
 * Converts the interface's value types to and from the JSON of templates, one FieldCodec
 * specialisation per type, with Read reporting failure through its result and the error text.
 * Codecs build on each other: a dropdown option hands its image to the sprite codec, and tints go
 * through the colour codec. Sprites and textures are loaded only while the reader is building;
 * otherwise Read just checks their shape. Events need other objects, so their references go to the
 * reader as callbacks that bind a method by name through BindPersistent.
 */
#pragma once
// How the interface's own value types are written in templates. Included by UiReflection.cpp only.
#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTypes.h"

namespace engine {

/// Padding: [left, right, top, bottom].
template <>
struct FieldCodec<RectOffset> {
    static constexpr FieldKind kKind = FieldKind::List;
    // The numbers go through a local array, so a failed read leaves `out` as it was. [4, 4, 2, 2]
    // gives left 4, right 4, top 2, bottom 2.
    static bool Read(RectOffset& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        if (!v.is_array() || v.size() != 4) return detail::Expect(false, "[left, right, top, bottom]", v, error);
        int f[4] = {};
        for (std::size_t i = 0; i < 4; ++i) {
            // Only whole numbers pass: the JSON library stores 4.0 as a float, so it is refused
            // just as 4.5 is.
            if (!v[i].is_number_integer()) return detail::Expect(false, "[left, right, top, bottom]", v, error);
            f[i] = v[i].get<int>();
        }
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static nlohmann::json Write(const RectOffset& r, DocumentWriter&) { return {r.left, r.right, r.top, r.bottom}; }
};

/// A rectangle: [x, y, width, height].
template <>
struct FieldCodec<UiRect> {
    static constexpr FieldKind kKind = FieldKind::Vector4;
    static bool Read(UiRect& out, const nlohmann::json& v, DocumentReader&, std::string& error) {
        float f[4] = {};
        if (!detail::ReadFloats(v, f, 4, 4, "[x, y, width, height]", error)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static nlohmann::json Write(const UiRect& r, DocumentWriter&) { return {r.x, r.y, r.width, r.height}; }
};

/// Transition tints: {"normalColor": ..., "fadeDuration": 0.1, ...}; missing entries keep defaults.
template <>
struct FieldCodec<ColorBlock> {
    static constexpr FieldKind kKind = FieldKind::List;
    // Values are read straight into their fields and an absent key is not touched:
    // {"fadeDuration": 0.2} changes that one field. Entries accepted before a bad one keep their
    // new values although the read returns false.
    static bool Read(ColorBlock& out, const nlohmann::json& v, DocumentReader& reader, std::string& error) {
        if (!v.is_object()) return detail::Expect(false, "an object of colours", v, error);
        const std::pair<const char*, Color*> colours[] = {{"normalColor", &out.normalColor},     {"highlightedColor", &out.highlightedColor},
                                                          {"pressedColor", &out.pressedColor},   {"selectedColor", &out.selectedColor},
                                                          {"disabledColor", &out.disabledColor}};
        for (const auto& [key, target] : colours)
            if (v.contains(key) && !FieldCodec<Color>::Read(*target, v[key], reader, error)) return false;
        for (const auto& [key, target] : {std::pair<const char*, float*>{"colorMultiplier", &out.colorMultiplier},
                                          std::pair<const char*, float*>{"fadeDuration", &out.fadeDuration}})
            if (v.contains(key) && !FieldCodec<float>::Read(*target, v[key], reader, error)) return false;
        return true;
    }
    static nlohmann::json Write(const ColorBlock& c, DocumentWriter& w) {
        return {{"normalColor", FieldCodec<Color>::Write(c.normalColor, w)},
                {"highlightedColor", FieldCodec<Color>::Write(c.highlightedColor, w)},
                {"pressedColor", FieldCodec<Color>::Write(c.pressedColor, w)},
                {"selectedColor", FieldCodec<Color>::Write(c.selectedColor, w)},
                {"disabledColor", FieldCodec<Color>::Write(c.disabledColor, w)},
                {"colorMultiplier", c.colorMultiplier},
                {"fadeDuration", c.fadeDuration}};
    }
};

/// A sprite: a texture path under assets/ ("ui/button.png"), or {"texture": path, "border": [l, b, r,
/// t], "pixelsPerUnit": 100}; null for none. A texture that cannot be loaded leaves no sprite (logged
/// by the loader) rather than failing the whole screen.
template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static constexpr FieldKind kKind = FieldKind::AssetRef;
    // A plain string is the short form and takes zero borders and 100 pixels per unit. The checks
    // run before anything is assigned, so a malformed value leaves the sprite in `out` alone.
    static bool Read(std::shared_ptr<Sprite>& out, const nlohmann::json& v, DocumentReader& reader, std::string& error) {
        if (v.is_null()) {
            out.reset();
            return true;
        }
        std::string path;
        glm::vec4 border(0.0f);
        glm::vec4 cut(-1.0f);  // x, y, width, height in the texture's pixels; none: the whole texture
        float ppu = 100.0f;
        if (v.is_string()) {
            path = v.get<std::string>();
        } else if (v.is_object() && v.contains("texture") && v["texture"].is_string()) {
            path = v["texture"].get<std::string>();
            if (v.contains("border") && !FieldCodec<Vector4>::Read(border, v["border"], reader, error)) return false;
            if (v.contains("pixelsPerUnit") && !FieldCodec<float>::Read(ppu, v["pixelsPerUnit"], reader, error)) return false;
            if (v.contains("rect") && !FieldCodec<Vector4>::Read(cut, v["rect"], reader, error)) return false;
        } else {
            return detail::Expect(false, "a texture path, {\"texture\": path, ...} or null", v, error);
        }
        // Outside building only the shape is checked: no texture is loaded and `out` stays as it
        // is.
        if (!reader.building()) return true;
        out = Sprite::FromTexture(Resources::Load<Texture>(path), border);
        if (out) {
            // Write emits the name as "texture", so the path has to be kept here for the sprite to
            // be read back.
            out->name = path;
            out->pixelsPerUnit = ppu > 0.0f ? ppu : 100.0f;
            // A cut-out is kept inside the texture; one with no area is ignored.
            const float w = static_cast<float>(out->texture->Width()), h = static_cast<float>(out->texture->Height());
            // Both edges are clamped, not the size, so a cut-out hanging over the side is trimmed.
            // In a 64 x 64 texture [50, 0, 32, 32] has its right edge at 82, clamped to 64, which
            // leaves a rect 14 wide and 32 high.
            const float x0 = std::clamp(cut.x, 0.0f, w), y0 = std::clamp(cut.y, 0.0f, h);
            const float x1 = std::clamp(cut.x + cut.z, 0.0f, w), y1 = std::clamp(cut.y + cut.w, 0.0f, h);
            // The default cut of -1 fails here, so the sprite keeps the rect it was made with. A
            // cut-out wholly outside fails too: x = 100 in a 64 wide texture puts both edges at
            // 64.
            if (cut.z > 0.0f && cut.w > 0.0f && x1 > x0 && y1 > y0) out->rect = UiRect{x0, y0, x1 - x0, y1 - y0};
        }
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<Sprite>& s, DocumentWriter&) {
        if (!s) return nullptr;
        nlohmann::json out = {{"texture", s->name}, {"border", {s->border.x, s->border.y, s->border.z, s->border.w}}, {"pixelsPerUnit", s->pixelsPerUnit}};
        // The rect is left out when it covers the texture exactly, since Read takes a missing
        // "rect" as the whole picture. With no texture there is no size to compare with, so it is
        // left out too.
        const bool whole = !s->texture || (s->rect.x == 0.0f && s->rect.y == 0.0f && s->rect.width == static_cast<float>(s->texture->Width()) &&
                                           s->rect.height == static_cast<float>(s->texture->Height()));
        if (!whole) out["rect"] = {s->rect.x, s->rect.y, s->rect.width, s->rect.height};
        return out;
    }
};

/// A texture by path under assets/, or null.
template <>
struct FieldCodec<std::shared_ptr<const Texture>> {
    static constexpr FieldKind kKind = FieldKind::AssetRef;
    static bool Read(std::shared_ptr<const Texture>& out, const nlohmann::json& v, DocumentReader& reader, std::string& error) {
        if (v.is_null()) {
            out.reset();
            return true;
        }
        if (!detail::Expect(v.is_string(), "a texture path or null", v, error)) return false;
        if (reader.building()) out = Resources::Load<Texture>(v.get<std::string>());
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<const Texture>& t, DocumentWriter&) {
        if (!t) return nullptr;
        // Read takes this text as a path, so the name has to be one that Resources can load.
        return t->name;
    }
};

/// A dropdown option: {"text": "High", "image": sprite}.
template <>
struct FieldCodec<Dropdown::OptionData> {
    static constexpr FieldKind kKind = FieldKind::String;
    static bool Read(Dropdown::OptionData& out, const nlohmann::json& v, DocumentReader& reader, std::string& error) {
        if (v.is_string()) {
            out.text = v.get<std::string>();
            return true;
        }
        if (!v.is_object() || !v.contains("text") || !v["text"].is_string())
            return detail::Expect(false, "a text or {\"text\": ..., \"image\": ...}", v, error);
        out.text = v["text"].get<std::string>();
        if (v.contains("image")) return FieldCodec<std::shared_ptr<Sprite>>::Read(out.image, v["image"], reader, error);
        return true;
    }
    static nlohmann::json Write(const Dropdown::OptionData& o, DocumentWriter& w) {
        if (!o.image) return o.text;
        return {{"text", o.text}, {"image", FieldCodec<std::shared_ptr<Sprite>>::Write(o.image, w)}};
    }
};

namespace detail {

/// Binds a persistent listener to `method` of the first component of `target` that registered a
/// method of that name (taking no argument, or the event's one argument).
template <class... Args>
bool BindPersistent(UiEvent<Args...>& event, GameObject* target, const std::string& method, std::string& error) {
    if (!target) {
        error = fmt::format("the listener '{}' names no object", method);
        return false;
    }
    // Components are tried in their order on the object and the first usable method wins, so
    // reordering them can change what a listener calls. Components without type information are
    // passed over.
    for (const auto& c : target->components()) {
        const TypeInfo* type = TypeRegistry::Of(*c);
        const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
        if (!m) continue;
        // The callback holds a Ref and looks the component up on every call, so a destroyed one is
        // skipped. `m` is a bare pointer: the type's registration must outlive the event.
        Ref<Component> ref(c.get());
        // The argument form exists only for one-argument events, because the pack must expand to
        // the single value std::any is built from. When a method offers both forms, this one is
        // preferred.
        if constexpr (sizeof...(Args) == 1) {
            if (m->callWithArgument) {
                event.AddPersistentListener(c.get(), method, [ref, m](Args... a) {
                    // std::decay_t drops references and const, so a const std::string& argument
                    // arrives in the std::any as a std::string, the exact type an any_cast must
                    // ask for.
                    if (Component* t = ref.Get()) m->callWithArgument(*t, std::any(std::decay_t<Args>(a)...));
                });
                return true;
            }
        }
        // The event's arguments are dropped here, so a method without parameters can listen to any
        // event.
        if (m->call) {
            event.AddPersistentListener(c.get(), method, [ref, m](Args...) {
                if (Component* t = ref.Get()) m->call(*t);
            });
            return true;
        }
    }
    error = fmt::format("no component on '{}' has a method '{}'", target->name(), method);
    return false;
}

}  // namespace detail

/// An event's persistent listeners: [{"target": {"ref": "<object>"}, "method": "Name"}, ...].
/// Run-time listeners are code's own and never written.
template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
    static constexpr FieldKind kKind = FieldKind::List;
    // Targets marked "external" are bound at once, while "ref" entries are left to the reader to
    // resolve. Listeners are added to those already in `out`.
    static bool Read(UiEvent<Args...>& out, const nlohmann::json& v, DocumentReader& reader, std::string& error) {
        if (!detail::Expect(v.is_array(), "a list of {\"target\": ..., \"method\": ...}", v, error)) return false;
        for (const nlohmann::json& call : v) {
            // A copy made in memory keeps its listeners on live objects outside the copy.
            if (call.is_object() && call.contains("method") && call["method"].is_string() && call.contains("target") &&
                call["target"].is_object() && call["target"].contains("external")) {
                Ref<GameObject> target;
                if (!FieldCodec<Ref<GameObject>>::Read(target, call["target"], reader, error)) return false;
                if (!target) continue;  // destroyed since the copy was written: nothing to call
                if (!detail::BindPersistent(out, target.Get(), call["method"].get<std::string>(), error)) return false;
                continue;
            }
            if (!call.is_object() || !call.contains("method") || !call["method"].is_string() || !call.contains("target") ||
                !call["target"].is_object() || !call["target"].contains("ref") || !call["target"]["ref"].is_string())
                return detail::Expect(false, "{\"target\": {\"ref\": ...}, \"method\": \"Name\"}", call, error);
            std::string method = call["method"].get<std::string>();
            // The callback may run after this loop, so it holds a copy of the method name and the
            // address of the event. `out` must stay where it is until the references are resolved;
            // moving the object that holds it would leave the pointer dangling.
            UiEvent<Args...>* event = &out;
            reader.DeferReference(call["target"]["ref"].get<std::string>(), [event, method](GameObject* target, std::string& e) {
                return detail::BindPersistent(*event, target, method, e);
            });
        }
        return true;
    }
    static nlohmann::json Write(const UiEvent<Args...>& e, DocumentWriter& writer) {
        nlohmann::json out = nlohmann::json::array();
        for (int i = 0; i < e.GetPersistentEventCount(); ++i) {
            const Object* target = e.GetPersistentTarget(i);
            // The listener is stored on a component, but the reference written is to the object
            // that owns it. The component is not recorded; BindPersistent finds one again by the
            // method name.
            if (const auto* c = dynamic_cast<const Component*>(target)) target = c->gameObject();
            out.push_back({{"target", writer.ReferenceTo(target)}, {"method", e.GetPersistentMethodName(i)}});
        }
        return out;
    }
};

}  // namespace engine
