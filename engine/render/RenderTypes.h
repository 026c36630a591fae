#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

/// The core's colour type as the shaders read it, and back.
inline glm::vec4 ToVec4(const Color& c) { return glm::vec4(c.r, c.g, c.b, c.a); }
inline Color ToColor(const glm::vec4& v) { return Color{v.r, v.g, v.b, v.a}; }

/// What a camera clears before it draws.
enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

/// A camera as the renderer sees it: projection maths plus the pass settings.
struct CameraView {
    CameraProjection projection;
    float depth = 0.0f;                        ///< lower depths draw first (later ones on top)
    ClearFlags clearFlags = ClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;   ///< bit n set: layer n is drawn
    std::shared_ptr<Texture> targetTexture;   ///< null: the screen
    /// Draws its 3D pass after the overlay canvases (in depth order among such cameras), so what it
    /// sees lies over every screen-space interface: a game's 3D dialogs shown by its interface
    /// camera. Its own camera canvases still draw before the overlays, where they always did.
    bool drawOverOverlays = false;
    /// Draws its 3D pass in shades of grey (a security-camera look); its canvases keep their colours.
    bool grayscale = false;
    bool enabled = true;
};

class RenderSource;

/// One mesh drawn once with one material, ready for a pass.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    Bounds worldBounds;
    int layer = 0;
    /// Not drawn by a camera farther than this from its bounds (metres); 0 leaves it to the far
    /// plane. Small props set it so a wide city does not spend the frame on specks.
    float cullDistance = 0.0f;
    RenderSource* source = nullptr;  ///< who put it in (set by the renderer)
};

/// Kinds of light the simple shading knows.
enum class LightType { Directional, Point };

/// A light in world space. Directional lights shine along `direction`.
struct LightData {
    LightType type = LightType::Directional;
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, -1.0f, 0.0f};
    float range = 10.0f;
    bool enabled = true;
};

/// Distance fog, linear between start and end.
struct FogSettings {
    bool enabled = false;
    glm::vec4 color{0.5f, 0.5f, 0.5f, 1.0f};
    float start = 0.0f;
    float end = 300.0f;
};

/// Scene-wide lighting handed to each pass.
struct SceneLighting {
    glm::vec3 ambient{0.25f, 0.25f, 0.28f};
    std::vector<LightData> lights;
    FogSettings fog;
};

/// One camera's draw list: culled and ordered (opaque by queue, then mesh and material state so
/// repeats batch, then near to far; blended ones back to front). Neighbours that `SameBatch`
/// accepts are drawn as one instanced call.
struct CameraPass {
    const CameraView* camera = nullptr;
    std::vector<const DrawItem*> items;
};

/// True when item `b` may be drawn in the same instanced call as `a`, right after it: the same mesh
/// and material state (colours may differ). Blended items qualify too, since an instanced call
/// draws its instances in order, so back-to-front order is kept.
inline bool SameBatch(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.material->Queue() == b.material->Queue() && Material::SameBatch(*a.material, *b.material);
}

/// Counters of the last frame, for tests, benchmarks and the debug overlay.
struct FrameStats {
    int cameras = 0;
    int submitted = 0;   ///< draw items collected
    int visible = 0;     ///< items that passed layer and frustum culling, summed over cameras
    int drawCalls = 0;   ///< backend draw calls (instanced batches count once)
    long triangles = 0;
};

}  // namespace engine
