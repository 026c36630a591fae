/*
 * Registers the render components, their enum names and the asset loaders, and holds the JSON
 * readers those loaders use. A load through Resources reaches one of the lambdas in Register,
 * which reads the file and hands the text to ObjLoader, ReadMaterial or ReadClip; a failure comes
 * back as null with a short reason in `error`. Register therefore has to run before these asset
 * types are loaded, including the texture that a material document names. SharedMaterial stands
 * apart and keeps its own table of materials for the life of the program.
 */
#include "engine/render/RenderComponents.h"

#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ObjLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// Binary mode keeps the bytes as stored, without newline translation. An empty result means the
// file could not be opened; an empty file gives an empty string instead, which the parsers then
// judge.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Writes only as many floats as the array holds, so callers prefill `out` with defaults for the
// optional tail. On a non-number it stops with the earlier elements already written.
bool ReadFloats(const nlohmann::json& v, float* out, std::size_t min, std::size_t max) {
    if (!v.is_array() || v.size() < min || v.size() > max) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

// Takes "#RRGGBB", "#RRGGBBAA" or an array of three or four floats, with alpha defaulting to
// opaque. "#FF8000" becomes about (1, 0.5, 0, 1). Array values are taken as they are, without
// clamping to 0..1. `out` is untouched on failure.
bool ReadColor(const nlohmann::json& v, glm::vec4& out) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The digits are checked up front because sscanf's %x would also accept signs and leading
        // spaces.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            return false;
        }
        // Six digits fill three values and leave `a` at 255, so three matches are enough.
        if (std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) < 3) return false;
        out = glm::vec4(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)) / 255.0f;
        return true;
    }
    float f[4] = {0, 0, 0, 1};
    if (!ReadFloats(v, f, 3, 4)) return false;
    out = glm::vec4(f[0], f[1], f[2], f[3]);
    return true;
}

// Clip documents: {"length": 2, "loop": true, "curves": [{"target": "Arm", "property": "Position",
// "name": "", "keys": [[time, x, y, z, w], ...]}]}
std::shared_ptr<AnimationClip> ReadClip(const std::string& text, const std::string& name, std::string& error) {
    // With exceptions switched off, malformed text comes back as a discarded value, tested next.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>(name);
    // A missing or wrongly typed length or loop is skipped and the clip keeps its own default,
    // whereas any fault in the curves rejects the whole clip.
    if (doc.contains("length") && doc["length"].is_number()) clip->length = doc["length"].get<float>();
    if (doc.contains("loop") && doc["loop"].is_boolean()) clip->loop = doc["loop"].get<bool>();
    if (!doc.contains("curves") || !doc["curves"].is_array()) {
        error = "\"curves\" must be a list";
        return nullptr;
    }
    static const std::map<std::string, AnimProperty> kProps = {{"Position", AnimProperty::Position},
        {"Rotation", AnimProperty::Rotation}, {"Scale", AnimProperty::Scale}, {"Color", AnimProperty::Color},
        {"Float", AnimProperty::Float}};
    for (const auto& c : doc["curves"]) {
        // An entry that is not an object yields "", which matches no property and is refused
        // below. That matters for the c.value calls further down, which throw on anything but an
        // object.
        const std::string prop = c.is_object() && c.contains("property") && c["property"].is_string() ? c["property"].get<std::string>() : "";
        auto p = kProps.find(prop);
        if (p == kProps.end()) {
            error = fmt::format("curve property \"{}\" is not Position, Rotation, Scale, Color or Float", prop);
            return nullptr;
        }
        ClipCurve& curve = clip->AddCurve(p->second, c.value("target", std::string()), c.value("name", std::string()));
        if (!c.contains("keys") || !c["keys"].is_array()) {
            error = "a curve needs \"keys\": [[time, x, y, z, w], ...]";
            return nullptr;
        }
        for (const auto& k : c["keys"]) {
            // Zeroed afresh for each key so that short keys do not inherit values: [0.5, 2]
            // becomes time 0.5 with value (2, 0, 0, 0).
            float f[5] = {0, 0, 0, 0, 0};
            if (!ReadFloats(k, f, 2, 5)) {
                error = "a key is [time, x] up to [time, x, y, z, w]";
                return nullptr;
            }
            curve.keys.push_back({f[0], {f[1], f[2], f[3], f[4]}});
        }
        // Keys may be written in any order. The stable sort keeps keys with equal times in
        // document order.
        std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    }
    return clip;
}

}  // namespace

// Overlays the document on `m`: members it leaves out keep the values `m` came with. Members are
// applied as they are read, so after a failure `m` may already hold the earlier ones; the material
// loader discards it in that case.
bool RenderComponents::ReadMaterial(const std::string& jsonText, Material& m, std::string& error) {
    const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    auto bad = [&](const char* member, const char* expected) {
        error = fmt::format("\"{}\" must be {}", member, expected);
        return false;
    };
    // Unlike the members below, a name of the wrong type is ignored rather than reported.
    if (doc.contains("name") && doc["name"].is_string()) m.name = doc["name"].get<std::string>();
    if (doc.contains("color") && !ReadColor(doc["color"], m.color)) return bad("color", "a colour");
    if (doc.contains("emission")) {
        glm::vec4 e;
        if (!ReadColor(doc["emission"], e)) return bad("emission", "a colour");
        // An alpha is accepted in the document but dropped, since emission has only three
        // channels.
        m.emission = glm::vec3(e);
    }
    float f[2];
    if (doc.contains("textureOffset")) {
        if (!ReadFloats(doc["textureOffset"], f, 2, 2)) return bad("textureOffset", "[x, y]");
        m.textureOffset = {f[0], f[1]};
    }
    if (doc.contains("textureScale")) {
        if (!ReadFloats(doc["textureScale"], f, 2, 2)) return bad("textureScale", "[x, y]");
        m.textureScale = {f[0], f[1]};
    }
    // Only JSON true and false pass; 0 and 1 are refused, as is an explicit null.
    for (auto [key, field] : {std::pair{"transparent", &m.transparent}, std::pair{"lit", &m.lit}, std::pair{"doubleSided", &m.doubleSided}}) {
        if (!doc.contains(key)) continue;
        if (!doc[key].is_boolean()) return bad(key, "true or false");
        *field = doc[key].get<bool>();
    }
    if (doc.contains("renderQueue")) {
        // Checks the JSON number's type, not its value, so 3000.0 is refused while 3000 is
        // accepted.
        if (!doc["renderQueue"].is_number_integer()) return bad("renderQueue", "a whole number");
        m.renderQueue = doc["renderQueue"].get<int>();
    }
    if (doc.contains("texture")) {
        if (!doc["texture"].is_string()) return bad("texture", "an asset path");
        auto tex = Resources::Load<Texture>(doc["texture"].get<std::string>());
        // A missing picture is logged by Resources; the material still draws in its colour.
        if (tex) m.mainTexture = tex;
    }
    return true;
}

// Built-in names are tried first, so a file with the same path as a built-in can't be reached
// here.
std::shared_ptr<const Mesh> RenderComponents::LoadMesh(const std::string& path) {
    if (auto builtin = MeshFactory::Builtin(path)) return builtin;
    return Resources::Load<Mesh>(path);
}

// Looks the settings up by exact value and copies them only on the first request. The name is not
// part of the key, so later callers get the first one's name. A new material field that affects
// drawing has to join the key, or materials differing only in it would be merged.
std::shared_ptr<const Material> RenderComponents::SharedMaterial(const Material& s) {
    using Key = std::tuple<float, float, float, float, const Texture*, float, float, float, float, float, float, float, bool, bool, bool, int>;
    static std::map<Key, std::shared_ptr<const Material>> shared;
    // The texture is compared by identity, not content. The stored copy keeps its texture alive,
    // so the address in the key can't be reused by another one.
    const Key key{s.color.r, s.color.g, s.color.b, s.color.a, s.mainTexture.get(), s.textureOffset.x, s.textureOffset.y,
                  s.textureScale.x, s.textureScale.y, s.emission.r, s.emission.g, s.emission.b, s.transparent, s.lit,
                  s.doubleSided, s.renderQueue};
    auto it = shared.find(key);
    if (it != shared.end()) return it->second;
    auto m = std::make_shared<const Material>(s);
    shared.emplace(key, m);
    return m;
}

void RenderComponents::Register() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made during registration returns at once.
    done = true;
    // Each table pairs the spelling used for an enum value with its number, so the numbers have to
    // stay in step with the enum declarations.
    EnumNames::Register<ClearFlags>({{"Skybox", 0}, {"SolidColor", 1}, {"Depth", 2}, {"Nothing", 3}});
    EnumNames::Register<LightType>({{"Directional", 0}, {"Point", 1}});
    EnumNames::Register<BillboardMode>({{"None", 0}, {"Facing", 1}, {"Upright", 2}});
    EnumNames::Register<TextAnchor>({{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                                     {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
                                     {"LowerRight", 8}});
    EnumNames::Register<TextAlignment>({{"Left", 0}, {"Center", 1}, {"Right", 2}});
    EnumNames::Register<AnimatorUpdateMode>({{"Normal", 0}, {"UnscaledTime", 1}});

    TypeRegistry::Register<Camera>("Camera");
    TypeRegistry::Register<MeshRenderer>("MeshRenderer");
    TypeRegistry::Register<Light>("Light");
    TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::Register<LineRenderer>("LineRenderer");
    TypeRegistry::Register<TrailRenderer>("TrailRenderer");
    TypeRegistry::Register<TextMesh>("TextMesh");
    TypeRegistry::Register<ParticleSystem>("ParticleSystem");
    TypeRegistry::Register<Animator>("Animator");

    // Parses the text here instead of calling ObjLoader::Load, so the reason for a failure reaches
    // `error`. The mesh is named after the file without folder or extension: "meshes/cone.obj"
    // gives "cone".
    Resources::RegisterLoader<Mesh>([](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Mesh> {
        const auto text = ReadFile(file);
        if (!text) {
            error = "cannot be read";
            return nullptr;
        }
        return ObjLoader::Parse(*text, file.stem().string(), &error);
    });
    Resources::RegisterLoader<Texture>([](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Texture> {
        auto t = Texture::Load(file);
        // Texture::Load returns no reason, so one general message covers both unreadable and
        // undecodable files.
        if (!t) error = "not a readable picture";
        return t;
    });
    Resources::RegisterLoader<Material>([](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Material> {
        const auto text = ReadFile(file);
        if (!text) {
            error = "cannot be read";
            return nullptr;
        }
        // The file's stem is only the starting name; a "name" in the document replaces it.
        auto m = std::make_shared<Material>(file.stem().string());
        if (!ReadMaterial(*text, *m, error)) return nullptr;
        return m;
    });
    Resources::RegisterLoader<AnimationClip>([](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<AnimationClip> {
        const auto text = ReadFile(file);
        if (!text) {
            error = "cannot be read";
            return nullptr;
        }
        return ReadClip(*text, file.stem().string(), error);
    });
}

}  // namespace engine
