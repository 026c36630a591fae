#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/UiTypes.h"

namespace engine {

/// A picture cut from a texture for the interface: its pixel rectangle in the texture (origin bottom
/// left, as textures are stored) and the border that sliced images keep unstretched.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    UiRect rect;                ///< pixels in the texture
    glm::vec4 border{0.0f};     ///< pixels: left, bottom, right, top
    float pixelsPerUnit = 100.0f;

    /// The whole of `texture` as a sprite (null texture: null sprite).
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<const Texture> texture, glm::vec4 border = glm::vec4(0.0f)) {
        if (!texture) return nullptr;
        auto s = std::make_shared<Sprite>();
        s->name = texture->name;
        s->rect = UiRect{0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        s->border = border;
        s->texture = std::move(texture);
        return s;
    }
    /// Canvas units per sprite pixel (100 pixels per unit draws one canvas unit per pixel).
    float UnitsPerPixel() const { return pixelsPerUnit > 0.0f ? 100.0f / pixelsPerUnit : 1.0f; }
    glm::vec2 UvMin() const;
    glm::vec2 UvMax() const;
};

inline glm::vec2 Sprite::UvMin() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return glm::vec2(0.0f);
    return rect.min() / glm::vec2(texture->Width(), texture->Height());
}

inline glm::vec2 Sprite::UvMax() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return glm::vec2(1.0f);
    return rect.max() / glm::vec2(texture->Width(), texture->Height());
}

}  // namespace engine
