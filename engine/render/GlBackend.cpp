/*
 * Draws camera passes with OpenGL and keeps GPU copies of meshes and textures, found by id and
 * refreshed when their version changes. DrawPass clears the camera's rectangle, gathers lights and
 * fog, sends all instances up in one buffer, then draws runs of matching items with instanced
 * calls. Each run picks a shader variant, which is linked on first use and given the pass uniforms
 * once per pass. Frame and pass counters tell which copies are old and which programs hold stale
 * uniforms. Present only flushes; the buffer swap waits for the next BeginFrame. Every call needs
 * the window's GL context to be current.
 */
#include "engine/render/GlBackend.h"

#include <algorithm>
#include <cstddef>

#include <epoxy/gl.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// GPU copies unused for this many frames are freed (dynamic meshes come and go).
constexpr long kEvictAfterFrames = 300;

// Returns 0 on failure, after logging the driver's message and deleting the shader, so the caller
// has nothing to release.
unsigned Compile(GLenum kind, const char* source) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(fmt::format("GlBackend: shader does not compile: {}", log));
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Compiles both stages before checking either, so one run logs the errors of both. Returns 0 on
// failure with everything it made deleted.
unsigned Link(const std::string& vsSource, const std::string& fsSource) {
    const char* vs = vsSource.c_str();
    const char* fs = fsSource.c_str();
    const unsigned v = Compile(GL_VERTEX_SHADER, vs);
    const unsigned f = Compile(GL_FRAGMENT_SHADER, fs);
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return 0;
    }
    const GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // GL only marks attached shaders for deletion; they live until the program itself is deleted,
    // so no handle needs to be kept.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error(fmt::format("GlBackend: shader does not link: {}", log));
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace

GlBackend::GlBackend(Window& window) : _window(window) {
    // The program with every feature is built now, so a shader that does not compile shows at once.
    Program& full = _programs[kFullVariant];
    full.id = Link(GlShaders::Source(GlShaders::kVertex, kFullVariant), GlShaders::Source(GlShaders::kFragment, kFullVariant));
    // Marks the variant as attempted even if it failed, so Use does not link it and log the error
    // again.
    full.tried = true;
    glGenBuffers(1, &_instances);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a surface drawn later at the very same depth covers the earlier one.
    glDepthFunc(GL_LEQUAL);
    // Meshes wind so that cross(b - a, c - a) points outwards in the game's left-handed frame; the
    // Z flip into GL eye space mirrors that, so outward faces reach the screen clockwise.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
}

// Deletes GL names directly, so the context must still exist and be current here.
GlBackend::~GlBackend() {
    for (auto& [id, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [id, t] : _textures) {
        glDeleteTextures(1, &t.texture);
        // The framebuffer and depth buffer exist only for textures that were uploaded as render
        // targets.
        if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    }
    glDeleteTextures(1, &_white);
    glDeleteBuffers(1, &_instances);
    for (Program& p : _programs)
        if (p.id) glDeleteProgram(p.id);
}

glm::ivec2 GlBackend::ScreenSize() const { return _window.DrawableSize(); }

// Looks a location up once per program and remembers it. A name the program lacks is stored as -1
// too, so the driver is not asked about it again, and GL ignores writes to -1.
int GlBackend::Uniform(Program& program, const char* name) {
    auto it = program.uniforms.find(name);
    if (it != program.uniforms.end()) return it->second;
    const int loc = glGetUniformLocation(program.id, name);
    program.uniforms.emplace(name, loc);
    return loc;
}

// Makes the variant's program current and returns it, or null when it did not link. Later uniform
// calls act on the current program, so this must come before BindMaterial.
GlBackend::Program* GlBackend::Use(unsigned variant) {
    Program& p = _programs[variant % GlShaders::kVariants];
    if (!p.tried) {
        // Linked on first use; one that fails is logged once and its batches are not drawn.
        p.tried = true;
        p.id = Link(GlShaders::Source(GlShaders::kVertex, variant), GlShaders::Source(GlShaders::kFragment, variant));
    }
    if (!p.id) return nullptr;
    glUseProgram(p.id);
    // Uniform values stay with their program, so one already stamped with this pass number still
    // holds the right camera and lights and needs nothing more.
    if (p.pass == _passes) return &p;
    // First use in this pass: the camera and the lights. Names a variant lacks are ignored (-1).
    p.pass = _passes;
    const PassUniforms& u = _passUniforms;
    glUniformMatrix4fv(Uniform(p, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(u.viewProjection));
    glUniform1i(Uniform(p, "uTexture"), 0);
    glUniform3fv(Uniform(p, "uEye"), 1, glm::value_ptr(u.eye));
    glUniform3fv(Uniform(p, "uAmbient"), 1, glm::value_ptr(u.ambient));
    glUniform1i(Uniform(p, "uDirectionalCount"), static_cast<GLint>(u.dirDir.size()));
    // An empty list has no first element to point at; the count of 0 has already been sent.
    if (!u.dirDir.empty()) {
        glUniform3fv(Uniform(p, "uDirectionalDir"), static_cast<GLsizei>(u.dirDir.size()), glm::value_ptr(u.dirDir[0]));
        glUniform3fv(Uniform(p, "uDirectionalColor"), static_cast<GLsizei>(u.dirColor.size()), glm::value_ptr(u.dirColor[0]));
    }
    glUniform1i(Uniform(p, "uPointCount"), static_cast<GLint>(u.pointPos.size()));
    if (!u.pointPos.empty()) {
        glUniform3fv(Uniform(p, "uPointPos"), static_cast<GLsizei>(u.pointPos.size()), glm::value_ptr(u.pointPos[0]));
        glUniform3fv(Uniform(p, "uPointColor"), static_cast<GLsizei>(u.pointColor.size()), glm::value_ptr(u.pointColor[0]));
        glUniform1fv(Uniform(p, "uPointRange"), static_cast<GLsizei>(u.pointRange.size()), u.pointRange.data());
    }
    glUniform3fv(Uniform(p, "uFogColor"), 1, glm::value_ptr(u.fogColor));
    glUniform1f(Uniform(p, "uFogStart"), u.fogStart);
    glUniform1f(Uniform(p, "uFogEnd"), u.fogEnd);
    return &p;
}

// Picks the shader features that the run of items [first, last) needs. Material features are read
// from the first item alone, as a run shares them, while fog is tested against each item's bounds.
// It reads the eye and point lights from _passUniforms, so DrawPass must fill those first.
unsigned GlBackend::VariantOf(const CameraPass& pass, std::size_t first, std::size_t last, const SceneLighting& lighting) const {
    const Material& m = *pass.items[first]->material;
    unsigned v = 0;
    if (m.mainTexture) v |= GlShaders::kTextured;
    const glm::vec2 clip = m.ClipV();
    // Limits at or beyond 1e30 in size count as no limit, so the clipping feature is added only
    // when at least one side really cuts.
    if (clip.x > -1e30f || clip.y < 1e30f) v |= GlShaders::kClipV;
    if (pass.camera->grayscale) v |= GlShaders::kGrayscale;
    if (m.lit) {
        v |= GlShaders::kLit;
        // Point lights count only for lit materials, and only when the pass has kept at least one.
        if (!_passUniforms.pointPos.empty()) v |= GlShaders::kPointLights;
        if (m.doubleSided) v |= GlShaders::kTwoSided;
    }
    if (lighting.fog.enabled) {
        // Fog that starts beyond the farthest corner of every item leaves their pixels as they are.
        const glm::vec3 eye = _passUniforms.eye;
        const float start = lighting.fog.start;
        for (std::size_t i = first; i < last; ++i) {
            const Bounds& b = pass.items[i]->worldBounds;
            const glm::vec3 far = glm::abs(b.Center() - eye) + b.Extents();
            // Compares squares to avoid a root. With the eye at the origin, centre (30, 0, 40) and
            // extents of 1, the far corner is (31, 1, 41), squared length 2643: a start of 60
            // (3600) needs no fog, a start of 50 (2500) does. The sign is lost in squaring, so a
            // start of zero or less is tested apart.
            if (!(glm::dot(far, far) < start * start) || start <= 0.0f) {
                v |= GlShaders::kFog;
                break;
            }
        }
    }
    return v;
}

// Aims the instance attributes at the run that starts at `first`. The pointers are stored in the
// bound vertex array, so the mesh's own must be bound before this call.
void GlBackend::PointInstances(std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // Columns 0..3 of the model matrix, then the colour, which follows it in Instance.
    for (GLuint c = 0; c < 5; ++c) {
        // A byte offset into the buffer: for first = 3 and c = 4 it is three whole instances plus
        // 64 bytes.
        const std::size_t offset = first * sizeof(Instance) + c * sizeof(glm::vec4);
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offset));
    }
}

// Returns the GPU copy of a mesh, sending the data only when the copy is new or its version
// differs. It also stamps the copy with this frame, which keeps Evict from freeing it. A refresh
// leaves the mesh's vertex array bound.
GlBackend::GpuMesh& GlBackend::Upload(const Mesh& mesh) {
    GpuMesh& g = _meshes[mesh.Id()];
    g.lastUsed = _frame;
    if (g.vao && g.version == mesh.Version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
        // The vertex array records the attribute layout and the index buffer bound while it is
        // active, so this set-up is done once per mesh.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
        // Locations 4..7 are the instance's model matrix, 8 its colour (pointed at per batch).
        for (GLuint c = 0; c < 5; ++c) {
            glEnableVertexAttribArray(4 + c);
            glVertexAttribDivisor(4 + c, 1);
        }
    } else {
        glBindVertexArray(g.vao);
        // The array buffer binding is not part of the vertex array, so it must be set again or the
        // vertices would go into whichever buffer was bound last. The index buffer comes back with
        // the vertex array.
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    // Replaces the whole store, so a mesh may grow or shrink between versions.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(i.size() * sizeof(std::uint32_t)), i.data(), GL_STATIC_DRAW);
    g.indexCount = static_cast<int>(i.size());
    g.version = mesh.Version();
    return g;
}

// Works as the mesh upload does, by id and version. Filter and wrap settings are sent together
// with the pixels, so they too take effect only on an upload.
GlBackend::GpuTexture& GlBackend::Upload(const Texture& texture) {
    GpuTexture& g = _textures[texture.Id()];
    g.lastUsed = _frame;
    if (g.texture && g.version == texture.Version()) return g;
    if (!g.texture) glGenTextures(1, &g.texture);
    glBindTexture(GL_TEXTURE_2D, g.texture);
    const GLint filter = texture.filterLinear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // A render target gets no mipmaps: its picture is drawn on the GPU, and nothing here would
    // rebuild the smaller levels afterwards.
    const bool mipmapped = texture.mipmaps && !texture.IsRenderTarget();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? (texture.filterLinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST) : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.IsRenderTarget()) {
        // Null pixels reserve storage without filling it; a camera pass draws the content.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (!g.framebuffer) glGenFramebuffers(1, &g.framebuffer);
        if (!g.depth) glGenRenderbuffers(1, &g.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.Width(), texture.Height());
        glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error(fmt::format("GlBackend: render target {} is incomplete", texture.name));
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    }
    g.version = texture.Version();
    return g;
}

void GlBackend::BeginFrame() {
    // The finished frame must be swapped out before anything new is drawn, or the new drawing
    // would land on top of it in the back buffer.
    ShowPendingFrame();
    ++_frame;
    // The sweep runs on every 60th frame, so an unused copy goes 301 to 360 frames after its last
    // use: one last used in frame 10 survives frame 300 and is freed in frame 360.
    if (_frame % 60 == 0) Evict();
}

// Frees the copies that have gone unused too long. A mesh or texture that turns up again later is
// simply uploaded anew under its id.
void GlBackend::Evict() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (_frame - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteTextures(1, &it->second.texture);
            if (it->second.framebuffer) glDeleteFramebuffers(1, &it->second.framebuffer);
            if (it->second.depth) glDeleteRenderbuffers(1, &it->second.depth);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Sets the uniforms, texture and blend state of a material on the current program. The material's
// colour is not set here, because it travels with each instance.
void GlBackend::BindMaterial(Program& p, const Material& m) {
    glUniform3fv(Uniform(p, "uEmission"), 1, glm::value_ptr(m.emission));
    glUniform4f(Uniform(p, "uUvTransform"), m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
    glUniform1i(Uniform(p, "uWallUv"), m.wallUv ? 1 : 0);
    const glm::vec2 clip = m.ClipV();
    glUniform2f(Uniform(p, "uClipV"), clip.x, clip.y);
    // Untextured surfaces use a program without the sampler: a texture fetch per pixel is dear on a
    // software renderer.
    glActiveTexture(GL_TEXTURE0);
    // The white pixel stands in for a missing texture, so unit 0 does not keep the previous
    // material's.
    glBindTexture(GL_TEXTURE_2D, m.mainTexture ? Upload(*m.mainTexture).texture : _white);
    if (m.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    if (m.Blends()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still tested against depth but do not write it, so they do not hide
        // what is drawn behind them later.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

// Clears and draws one camera's pass and returns the number of draw calls. The target is chosen
// first, as uploading a render target may leave framebuffer 0 bound.
int GlBackend::DrawPass(const CameraPass& pass, const SceneLighting& lighting) {
    if (!Ok()) return 0;
    const CameraView& cam = *pass.camera;
    if (cam.targetTexture) {
        glBindFramebuffer(GL_FRAMEBUFFER, Upload(*cam.targetTexture).framebuffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Rect r = cam.projection.PixelRect();
    const auto vx = static_cast<GLint>(r.x), vy = static_cast<GLint>(r.y);
    const auto vw = static_cast<GLsizei>(r.width), vh = static_cast<GLsizei>(r.height);
    glViewport(vx, vy, vw, vh);
    // Clear only this camera's rectangle, so split screens and overlays keep what is beside them.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    // Clearing depth obeys the depth mask, so a mask left off would leave old depth values in
    // place.
    glDepthMask(GL_TRUE);
    if (cam.clearFlags == ClearFlags::Skybox || cam.clearFlags == ClearFlags::SolidColor) {
        glm::vec4 back = cam.backgroundColor;
        if (cam.grayscale) {
            // The clear colour does not pass through the shaders, so it is turned grey here, with
            // the weights taken from GlShaders.
            const float luma = back.r * GlShaders::kLumaR + back.g * GlShaders::kLumaG + back.b * GlShaders::kLumaB;
            back = glm::vec4(luma, luma, luma, back.a);
        }
        glClearColor(back.r, back.g, back.b, back.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam.clearFlags == ClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    // An empty pass still had to clear its rectangle; only the drawing is skipped.
    if (pass.items.empty()) return 0;

    // A new pass number makes the stamp of every program stale, so each gets the new camera and
    // lights on its next use.
    ++_passes;
    PassUniforms& u = _passUniforms;
    u.viewProjection = cam.projection.ViewProjection();
    u.eye = cam.projection.Position();
    u.ambient = lighting.ambient;
    u.dirDir.clear();
    u.dirColor.clear();
    u.pointPos.clear();
    u.pointColor.clear();
    u.pointRange.clear();
    for (const LightData& l : lighting.lights) {
        const glm::vec3 c = l.color * l.intensity;
        // Lights beyond the limit are dropped in list order, so the first ones in the list win.
        if (l.type == LightType::Directional && static_cast<int>(u.dirDir.size()) < GlShaders::kMaxDirectional) {
            const float len = glm::length(l.direction);
            // A direction of zero length cannot be normalised, so such a light shines straight
            // down.
            u.dirDir.push_back(len > 0.0f ? l.direction / len : glm::vec3(0, -1, 0));
            u.dirColor.push_back(c);
        } else if (l.type == LightType::Point && static_cast<int>(u.pointPos.size()) < GlShaders::kMaxPoint) {
            u.pointPos.push_back(l.position);
            u.pointColor.push_back(c);
            // A tiny minimum keeps the range above zero whatever the light says.
            u.pointRange.push_back(std::max(l.range, 1e-3f));
        }
    }
    u.fogColor = glm::vec3(lighting.fog.color);
    u.fogStart = lighting.fog.start;
    u.fogEnd = lighting.fog.end;

    // Every instance of the pass goes up in one buffer; batches point into it.
    _instanceData.resize(pass.items.size());
    for (std::size_t i = 0; i < pass.items.size(); ++i) _instanceData[i] = {pass.items[i]->model, pass.items[i]->material->color};
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    const std::size_t bytes = _instanceData.size() * sizeof(Instance);
    if (bytes > _instanceCapacity) {
        // At least doubling keeps growth rare: with room for 8000 bytes, a pass that needs 8080
        // gets 16000, and the next somewhat larger pass fits.
        _instanceCapacity = std::max(bytes, _instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    } else {
        // Orphan the old storage so the driver need not wait for the previous pass.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instanceData.data());

    // The batches: runs of items that draw in one instanced call.
    struct Batch {
        std::size_t first, last;
    };
    // Each batch is the half-open range [first, last). Only neighbours are joined: if items 0 and
    // 1 match, 2 differs and 3 matches 0 again, the result is [0, 2), [2, 3) and [3, 4), so the
    // order of the items decides the number of calls.
    std::vector<Batch> batches;
    for (std::size_t i = 0; i < pass.items.size();) {
        std::size_t j = i + 1;
        while (j < pass.items.size() && SameBatch(*pass.items[i], *pass.items[j])) ++j;
        batches.push_back({i, j});
        i = j;
    }

    int calls = 0;
    const Material* bound = nullptr;
    Program* current = nullptr;
    for (const Batch& b : batches) {
        const DrawItem& first = *pass.items[b.first];
        const GpuMesh& gm = Upload(*first.mesh);
        // Nothing to draw for a mesh without indices, so no program or material is set up for it.
        if (gm.indexCount <= 0) continue;
        Program* program = Use(VariantOf(pass, b.first, b.last, lighting));
        if (!program) continue;
        // Material uniforms belong to a program, so a change of program needs them set again even
        // when the material is the same.
        if (program != current || !bound || !Material::SameBatch(*bound, *first.material)) {
            BindMaterial(*program, *first.material);
            bound = first.material;
            current = program;
        }
        glBindVertexArray(gm.vao);
        // Must follow the vertex array bind above, and is repeated for each batch because two
        // batches of one mesh start at different instances.
        PointInstances(b.first);
        glDrawElementsInstanced(GL_TRIANGLES, gm.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.last - b.first));
        ++calls;
        // Counts the triangles of all copies: 36 indices drawn 10 times are 120.
        HandOver(static_cast<long>(gm.indexCount / 3) * static_cast<long>(b.last - b.first));
    }
    glBindVertexArray(0);
    // Puts depth writes, blending and the framebuffer back, so a blended last batch or a target
    // texture does not affect what is drawn next.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    HandOver(kTrianglesPerHandOver);  // the pass is over: what is left goes to the driver now
    return calls;
}

// Adds up the triangles issued and flushes once the threshold is reached, so the driver can start
// on a long pass before it has all been issued. Passing the threshold itself forces a flush
// whatever the count was.
void GlBackend::HandOver(long triangles) {
    _trianglesGiven += triangles;
    if (_trianglesGiven < kTrianglesPerHandOver) return;
    glFlush();
    _trianglesGiven = 0;
}

// Copies the window's back buffer into `out`, four bytes per pixel. GL returns the bottom row
// first, and the rows are left in that order. An empty window returns false and leaves `out` as it
// was.
bool GlBackend::ReadPixels(Image& out) {
    const glm::ivec2 size = ScreenSize();
    if (size.x <= 0 || size.y <= 0) return false;
    out.width = size.x;
    out.height = size.y;
    out.rgba.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    return glGetError() == GL_NO_ERROR;
}

void GlBackend::Present() {
    // The driver starts drawing what it was given now, and the swap waits for that only when the
    // next frame begins to draw: a software renderer's threads rasterise while the game updates.
    glFlush();
    // Only notes that a swap is owed; until BeginFrame pays it, the back buffer keeps this frame.
    _framePending = true;
}

void GlBackend::ShowPendingFrame() {
    // The first frame, or a second call in the same frame, has nothing waiting and must not swap.
    if (!_framePending) return;
    _framePending = false;
    _window.SwapBuffers();
}

}  // namespace engine
