#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

/// Draw order buckets: lower queues draw first; from Transparent on, objects blend back to front.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

/// How a surface looks: colour times texture, lit or unlit, plus emission and transparency.
class Material {
public:
    Material() : _id(NextId()) {}
    explicit Material(std::string n, const glm::vec4& c = glm::vec4(1.0f)) : name(std::move(n)), color(c), _id(NextId()) {}

    std::string name;
    glm::vec4 color{1.0f};
    std::shared_ptr<const Texture> mainTexture;  ///< null: plain colour
    glm::vec2 textureOffset{0.0f};
    glm::vec2 textureScale{1.0f};
    glm::vec3 emission{0.0f};                  ///< added after lighting; ignores fog darkening
    bool transparent = false;                  ///< alpha blends and draws after opaque geometry
    bool lit = true;                           ///< false: colour as is (sprites, text, particles)
    bool doubleSided = false;
    /// Texture coordinates in metres along the object's side faces instead of the mesh's own: u runs
    /// along the face (the object's z on faces looking along x, else its x), v up, both from the
    /// object's corner and scaled by its size, so one material repeats a pattern (windows, bricks) at
    /// the same size on boxes of any size. Top and bottom faces read the texture at (0, 0).
    bool wallUv = false;
    int renderQueue = -1;                      ///< -1: Geometry, or Transparent when transparent

    /// Named shader values. The surface shader reads two of them, which scrolling lists set to
    /// clip a unit quad at a window's edges: "_OffsetY", the fraction cut from the bottom of the
    /// texture (v below it is not drawn), and "_Height", the visible fraction from the top (v above
    /// it is not drawn). Without them nothing is clipped.
    void SetFloat(std::string_view name, float value) { _floats.insert_or_assign(std::string(name), value); }
    /// The named value, or `fallback` when it was never set.
    float GetFloat(std::string_view name, float fallback = 0.0f) const {
        const auto it = _floats.find(name);
        return it == _floats.end() ? fallback : it->second;
    }
    bool HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }
    /// The drawn range of the mesh's own v coordinate: ("_OffsetY", "_Height"), or all of it.
    glm::vec2 ClipV() const {
        if (_floats.empty()) return {-1e30f, 1e30f};
        return {GetFloat("_OffsetY", -1e30f), GetFloat("_Height", 1e30f)};
    }

    /// The queue this material draws in.
    int Queue() const { return renderQueue >= 0 ? renderQueue : (transparent ? RenderQueue::Transparent : RenderQueue::Geometry); }
    /// True when it blends (transparent flag or a queue at or past Transparent).
    bool Blends() const { return transparent || Queue() >= RenderQueue::Transparent; }
    /// A process-unique id (GPU caches and tests tell materials apart by it).
    std::uint64_t Id() const { return _id; }

    /// True when `a` and `b` draw with the same shader state and may share one instanced batch.
    /// The colour is not part of it: it travels with each instance, so a city of buildings in
    /// twenty paints is still one draw call per mesh.
    static bool SameBatch(const Material& a, const Material& b) { return Compare(a, b) == 0; }
    /// A strict order over that state (equal colours or not), so a sort puts batchable items together.
    static bool BatchLess(const Material& a, const Material& b) { return Compare(a, b) < 0; }

private:
    static int Compare(const Material& a, const Material& b) {
        if (&a == &b) return 0;
        const Texture* ta = a.mainTexture.get();
        const Texture* tb = b.mainTexture.get();
        if (ta != tb) return std::less<const Texture*>()(ta, tb) ? -1 : 1;
        const int fa = (a.transparent ? 1 : 0) | (a.lit ? 2 : 0) | (a.doubleSided ? 4 : 0) | (a.wallUv ? 8 : 0);
        const int fb = (b.transparent ? 1 : 0) | (b.lit ? 2 : 0) | (b.doubleSided ? 4 : 0) | (b.wallUv ? 8 : 0);
        if (fa != fb) return fa < fb ? -1 : 1;
        const float va[] = {a.emission.x, a.emission.y, a.emission.z, a.textureScale.x, a.textureScale.y, a.textureOffset.x, a.textureOffset.y};
        const float vb[] = {b.emission.x, b.emission.y, b.emission.z, b.textureScale.x, b.textureScale.y, b.textureOffset.x, b.textureOffset.y};
        for (int i = 0; i < 7; ++i) {
            if (va[i] != vb[i]) return va[i] < vb[i] ? -1 : 1;
        }
        if (a._floats != b._floats) return a._floats < b._floats ? -1 : 1;
        return 0;
    }
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
    std::uint64_t _id;
    std::map<std::string, float, std::less<>> _floats;
};

}  // namespace engine
