#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GlShaders.h"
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
    bool Ok() const { return _programs[kFullVariant].id != 0; }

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

    // One linked program of the surface shader and its uniform locations.
    struct Program {
        unsigned id = 0;
        bool tried = false;       // linked once (id stays 0 when that failed)
        long pass = -1;           // the pass whose camera and lights it holds
        std::unordered_map<std::string, int> uniforms;
    };
    // The camera's and the lights' values of the pass being drawn, given to each program it uses.
    struct PassUniforms {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 eye{0.0f}, ambient{0.0f}, fogColor{0.0f};
        float fogStart = 0.0f, fogEnd = 0.0f;
        std::vector<glm::vec3> dirDir, dirColor, pointPos, pointColor;
        std::vector<float> pointRange;
    };
    static constexpr unsigned kFullVariant = GlShaders::kVariants - 1;  // every feature: built first, as the check that shaders compile

    GpuMesh& Upload(const Mesh& mesh);
    GpuTexture& Upload(const Texture& texture);
    // Makes the program current (linking it on first use) with this pass's uniforms; null if it failed.
    Program* Use(unsigned variant);
    void BindMaterial(Program& program, const Material& material);
    void Evict();
    // Swaps in the frame last presented, if it is still waiting.
    void ShowPendingFrame();
    // Counts triangles given to the driver and flushes once enough have gathered. Mesa's software
    // renderer bins a frame's triangles on this thread and rasterises them on its own threads only
    // when flushed: handing over parts of the frame lets both work at once. Too small a part costs
    // more in hand-overs than it gains (500 triangles: 62 fps; 2,000: 71; a whole frame: 62).
    void HandOver(long triangles);
    static constexpr long kTrianglesPerHandOver = 2000;
    int Uniform(Program& program, const char* name);
    // The features the batch of items [first, last) needs.
    unsigned VariantOf(const CameraPass& pass, std::size_t first, std::size_t last, const SceneLighting& lighting) const;
    void PointInstances(std::size_t first);

    Window& _window;
    std::array<Program, GlShaders::kVariants> _programs;
    PassUniforms _passUniforms;
    long _passes = 0;
    unsigned _instances = 0;
    std::size_t _instanceCapacity = 0;
    unsigned _white = 0;
    long _frame = 0;
    bool _framePending = false;  // presented, not yet swapped in
    long _trianglesGiven = 0;    // drawn since the last flush
    std::unordered_map<std::uint64_t, GpuMesh> _meshes;
    std::unordered_map<std::uint64_t, GpuTexture> _textures;
    // What each instance carries: its model matrix and its material's colour.
    struct Instance {
        glm::mat4 model;
        glm::vec4 color;
    };
    std::vector<Instance> _instanceData;
};

}  // namespace engine
