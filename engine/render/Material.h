#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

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
    int renderQueue = -1;                      ///< -1: Geometry, or Transparent when transparent

    /// The queue this material draws in.
    int Queue() const { return renderQueue >= 0 ? renderQueue : (transparent ? RenderQueue::Transparent : RenderQueue::Geometry); }
    /// True when it blends (transparent flag or a queue at or past Transparent).
    bool Blends() const { return transparent || Queue() >= RenderQueue::Transparent; }
    /// A process-unique id used for batching.
    std::uint64_t Id() const { return _id; }

private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
    std::uint64_t _id;
};

}  // namespace engine
