#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class Window;

/// Draws passes into the window with OpenGL 3.3 core. Runs of equal mesh and material are drawn
/// as one instanced call, which is what lets a city of thousands of boxes keep 60 frames a second.
/// GPU copies of meshes and textures are made on first use and dropped when unused for a while.
class GlBackend : public RenderBackend {
public:
    /// `window` must outlive the backend and have its context current.
    explicit GlBackend(Window& window);
    ~GlBackend() override;
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    /// False when the shaders failed to build (the reason is logged).
    bool Ok() const { return _program != 0; }

    const char* Name() const override { return "opengl"; }
    glm::ivec2 ScreenSize() const override;
    void BeginFrame() override;
    int DrawPass(const CameraPass& pass, const SceneLighting& lighting) override;
    bool ReadPixels(Image& out) override;
    void Present() override;

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
        std::uint64_t version = 0;
        long lastUsed = 0;
    };
    struct GpuTexture {
        unsigned texture = 0;
        unsigned framebuffer = 0, depth = 0;  // render targets only
        std::uint64_t version = 0;
        long lastUsed = 0;
    };

    GpuMesh& Upload(const Mesh& mesh);
    GpuTexture& Upload(const Texture& texture);
    void BindMaterial(const Material& material);
    void Evict();
    int Uniform(const char* name);

    Window& _window;
    unsigned _program = 0;
    unsigned _instances = 0;
    std::size_t _instanceCapacity = 0;
    unsigned _white = 0;
    long _frame = 0;
    std::unordered_map<std::uint64_t, GpuMesh> _meshes;
    std::unordered_map<std::uint64_t, GpuTexture> _textures;
    std::unordered_map<std::string, int> _uniforms;
    // What each instance carries: its model matrix and its material's colour.
    struct Instance {
        glm::mat4 model;
        glm::vec4 color;
    };
    std::vector<Instance> _instanceData;
};

}  // namespace engine
